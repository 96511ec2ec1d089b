#include "mainwindow/program.h"
#include "mainwindow/dialog_joins.h"
#include "mainwindow/record_joins.h"
#include "lobby/player_grid.h"
#include "mainwindow/server_pane.h"
#include "platform/input_box.h"
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The full-screen window's player pane is shown and hidden with the main window's
// player view, so the two views of the player list come and go together.
// Before the leader first shows, whenShown makes what it shows.
class FollowVisibility : public QObject {
public:
    FollowVisibility(QWidget* leader, std::function<QWidget*()> follower, std::function<void()> whenShown)
        : QObject(leader), follower_(std::move(follower)), whenShown_(std::move(whenShown))
    {
        leader->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            whenShown_();
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            if (QWidget* follower = follower_())
                follower->setVisible(static_cast<QWidget*>(watched)->isVisible());
        }
        return false;
    }

private:
    std::function<QWidget*()> follower_;
    std::function<void()> whenShown_;
};

} // namespace

// Each room is made once, each handed the doors it needs: the game's services and the
// game's door over them (members, before all), the board's screens and the lobby's
// lists, then the window as the view the rooms draw into, then the rooms over it from
// the game up: the game's labels and controls, the match records, the lobby's invitations, player panel and talk, the dialogs and
// the player commands; last the window's exit steps are connected and the session is
// made over the connection, with its own. Making it reads no file, and the load step
// sets the offline controls again, so it need not wait for that step.
Program::Program(ProgramParts parts)
    : parts_(std::move(parts))
    , state_(parts_.store, parts_.screen, parts_.reporter)
    , paths_(workOutDataPaths(parts_.programFolder, parts_.documentsFolder))
    , connection_(state_.session)
    , serverPane_(state_.textStyles[TextStyleId::Server])
    , lobby_(ServerLobbyParts{knownPlayers_, paths_.dataFolder,
                              [this](const QString& tip) { window_->playerListView().setToolTip(tip); },
                              [this](bool visible) {
                                  QWidget& list = window_->playerListView();
                                  list.setVisible(visible);
                                  if (visible)
                                      list.raise();
                              },
                              [this] { window_->clearPlayerCounters(); }})
    , gameServices_(GameServicesParts{state_, connection_, parts_.reporter, serverPane_, parts_.programFolder,
                                      parts_.engine, parts_.dice, parts_.pauses, parts_.sound})
    , match_(gameServices_.matchParts())
    , board_(BoardScreensParts{parts_.reporter, state_, paths_, match_, serverPane_, connection_, parts_.screenWidthPixels,
                               gameServices_.soundPlayer()})
{
    window_ = std::make_unique<MainWindow>(MainWindowParts{parts_.store, parts_.secrets, parts_.reporter, lobby_, board_,
                                                           match_, state_, paths_, serverPane_, parts_.twipsPerPixel, parts_.clock});
    updates_ = std::make_unique<UpdateDialogs>(
        UpdateDialogsParts{parts_.store, parts_.reporter, parts_.shell, parts_.web, parts_.starter, parts_.binaryFolder,
                           parts_.updatesFolder, parts_.clock, state_.versionText, paths_.dataFolder},
        *window_);
    game_ = std::make_unique<GameWiring>(*window_, board_, gameServices_);
    ProgramState& s = state_;
    const SessionFlags& flags = state_.session;
    recordWindows_ = std::make_unique<RecordWindows>(
        *window_, AwayServer{[&flags] { return flags.isOnline; },
                             [this](const QString& line) { connection_.sendLine(line); },
                             [&flags] { return flags.isAway; }});
    // Every saved log goes here to get its Jellyfish match file.
    matchFile_ = std::make_unique<JellyfishMatchFile>(
        JellyfishMatchFileParts{paths_.dataFolder, parts_.reporter, window_->serverPane(),
                                [this](const QString& text) { match_.showStatus(text); },
                                recordWindows_->progress()});
    recordFiles_ = std::make_unique<RecordFiles>(RecordFilesParts{state_, paths_, match_, game_->labels(),
                                                                  *matchFile_, parts_.reporter, parts_.chooser,
                                                                  *window_->shoutsPane().parentWidget()});
    joinRecordFiles(*window_, *recordFiles_, game_->labels());
    records_ = std::make_unique<MatchRecords>(
        MatchRecordsParts{match_, s.matchLines, s.session.initFileName, parts_.reporter,
                          *matchFile_, paths_.dataFolder, parts_.clock});
    auto markReady = [this] {
        state_.session.isReady = true;
        window_->setReadyPicture(true);
    };
    invitations_ = std::make_unique<Invitations>(
        InviteParts{connection_, match_, s.settings, parts_.programFolder,
                    records_.get(), markReady,
                    [this](const QString& name, const QString& length) {
                        playerWiring_->autoInvites().add(name, length);
                    }},
        *window_);
    lobby_.attach(invitations_.get());
    wirePlayerList();
    dialogs_ = std::make_unique<DialogWiring>(DialogWiringParts{state_, paths_, board_, match_, window_->serverPane(),
                                                                parts_.reporter, parts_.shell, parts_.fontChooser,
                                                                *window_});
    joinDialogs(*window_, *dialogs_, *updates_);
    wireTalk();
    // The popup's Chat and "message" reach the talk panes, which exist from here on.
    playerWiring_ = std::make_unique<PlayerWiring>(PlayerWiringParts{*window_, state_.session, paths_.dataFolder, *players_, *invitations_, knownPlayers_,
                                                                     connection_, *records_, parts_.reporter,
                                                                     *talk_, markReady});
    lobby_.attach(&playerWiring_->watchTimer());
    for (Control each : {Control::New, Control::NewGameButton})
        window_->connectCommand(each, [this] { playOffline(); });
    connectExitSteps();
    session_ = std::make_unique<SessionWiring>(SessionWiringParts{*window_, state_, paths_, board_, connection_, lobby_,
                                                                  *records_, *recordWindows_, parts_.store, parts_.secrets,
                                                                  parts_.reporter});
    connectSessionExitSteps();
}

// The session, the records and the game go first: they refer to the window's state
// and the board's screen.
Program::~Program()
{
    dialogs_.reset();
    session_.reset();
    // The lobby's pieces go below; its door, which the window holds, outlives them.
    lobby_.attach(static_cast<Talk*>(nullptr));
    lobby_.attach(static_cast<WatchTimer*>(nullptr));
    lobby_.attach(static_cast<PlayerPanel*>(nullptr));
    lobby_.attach(static_cast<Invitations*>(nullptr));
    // The player commands ask the talk panes: they go before the panes.
    playerWiring_.reset();
    talk_.reset();
    records_.reset();
    players_.reset();
    recordFiles_.reset();
    matchFile_.reset();
    recordWindows_.reset();
    invitations_.reset();
    game_.reset();
}

void Program::wirePlayerList()
{
    MainWindow& w = *window_;
    ProgramState& s = state_;
    QWidget* mainView = &w.playerListView();
    auto fullView = [this]() -> QWidget* {
        FullScreenWindow* full = board_.fullScreenWindow();
        return full ? full->playerListPane() : nullptr;
    };
    players_ = std::make_unique<PlayerPanel>(PlayerPanelParts{
        knownPlayers_, s.settings, match_, connection_, parts_.reporter, w.serverPane(),
        paths_.dataFolder,
        QDir(parts_.programFolder).filePath(QStringLiteral("sortedworld.txt")),
        [this](const PlayerRow& row) { invitations_->processDblClick(row); },
        [this](const QString& prompt, const QString& title) { return inputBox(window_.get(), prompt, title); },
        [mainView, fullView] {
            mainView->show();
            mainView->raise();
            if (QWidget* full = fullView())
                full->show();
        }});
    lobby_.attach(players_.get());
    // The main window's grid is made by finishStartup(), after the first paint.
    QObject::connect(&board_, &BoardScreens::fullScreenMade, players_.get(), [this, mainView](FullScreenWindow& full) {
        // The full-screen kibitz pane shows the copy of the kibitz pane, earlier lines included.
        talk_->panes().showCopyIn(*full.kibitzOutput());
        players_->addGrid(full.playerListPane());
        full.playerListPane()->setVisible(mainView->isVisible());
    });
    new FollowVisibility(mainView, fullView, [this] { finishStartup(); });
    QObject::connect(players_.get(), &PlayerPanel::countsChanged, &w, [&w](int total, int ready, int friends) {
        const std::pair<WindowLabel, int> counters[] = {
            {WindowLabel::AllPlayers, total}, {WindowLabel::ReadyPlayers, ready}, {WindowLabel::Friends, friends}};
        for (const auto& [which, count] : counters)
            w.label(which)->setText(QString::number(count));
    });
}

void Program::finishStartup()
{
    if (startupFinished_)
        return;
    startupFinished_ = true;
    window_->showPaneScrollBars();
    players_->addGrid(&window_->playerListView());
    window_->orderTabs();
}

void Program::wireTalk()
{
    MainWindow& w = *window_;
    ProgramState& s = state_;
    talk_ = std::make_unique<Talk>(
        TalkParts{connection_, parts_.reporter, w.serverPane(), gameServices_.soundPlayer(),
                  [this]() -> ShellExecutor& { return parts_.shell; }, s.settings, s.textStyles, w.game().state(),
                  knownPlayers_, paths_.dataFolder, parts_.programFolder,
                  parts_.clock, parts_.twipsPerPixel, [this] { return recordWindows_->progressShown(); }},
        TalkPaneParts{w.kibitzPane(), w.shoutsPane(), w.typingFrame(), w.kibitzRow(), w,
                   [&w] { w.serverPane().textBox()->moveCursor(QTextCursor::End); }});
    // The canned lines' menus stand before Help, the last menu of the bar.
    const QList<QAction*> bar = w.menuBar()->actions();
    QAction* help = bar.isEmpty() ? nullptr : bar.back();
    for (CannedTalk::Menu menu :
         {CannedTalk::Menu::Kibitz, CannedTalk::Menu::Shouts, CannedTalk::Menu::Server, CannedTalk::Menu::Sounds})
        w.menuBar()->insertMenu(help, talk_->canned().menu(menu));
    lobby_.attach(talk_.get());
}

bool Program::load()
{
    return window_->load();
}

void Program::playOffline()
{
    if (match_.prepareMatch(state_.session.isOnline))
        invitations_->inviteEngine();
}


void Program::connectExitSteps()
{
    MainWindow* w = window_.get();
    QObject::connect(w, &MainWindow::programEnding, w, [this] { gameServices_.endWaits(); });
    QObject::connect(w, &MainWindow::runningMatchLeft, w, [this] { records_->saveDropped(); });
    QObject::connect(w, &MainWindow::unsavedFilesDue, w, [this] {
        records_->saveUnsavedAtExit();
        lobby_.saveUnsavedListsAtExit(parts_.reporter);
    });
    QObject::connect(w, &MainWindow::replayDue, w, [this] {
        records_->closeReplayLog();
        // The replayed log lives with the records' commands.
        recordFiles_->replay().close();
    });
    QObject::connect(w, &MainWindow::exitDialogDue, w, [this] { updates_->showExitDialog(); });
    QObject::connect(w, &MainWindow::dialogsDue, w, [this] {
        updates_->closeDialogs();
        dialogs_->closeDialogs();
    });
}

void Program::connectSessionExitSteps()
{
    MainWindow* w = window_.get();
    ServerSession* session = &session_->session();
    QObject::connect(w, &MainWindow::exitChosen, session, [this] { session_->closeConnection(); });
    QObject::connect(w, &MainWindow::watchedGamesDue, session, [this] { session_->writeWatchedGames(); });
    QObject::connect(w, &MainWindow::loginWindowDue, session, [this] { session_->closeLoginWindow(); });
}
