#include "mainwindow/program.h"
#include "mainwindow/dialog_joins.h"
#include "mainwindow/record_joins.h"
#include "lobby/auto_invites.h"
#include "lobby/player_grid.h"
#include "mainwindow/server_pane.h"
#include "platform/input_box.h"
#include "platform/screen_reader_notice.h"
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

// The full-screen window's player pane, once that window is made.
QWidget* fullScreenPlayerPane(const BoardScreens& board)
{
    FullScreenWindow* full = board.fullScreenWindow();
    return full ? full->playerListPane() : nullptr;
}

} // namespace

// Each room is made once, as a member, bottom up, each handed the doors it needs: the
// state and the folders, the server connection, the known players, the server pane, the
// game's services (dice, sounds, pauses, the engine), the game's door over them and the
// board's screens, then the window, which places the pane and the board's screen, then
// the rooms that live in the window's panes and menus: the update dialogs, the game's
// labels and controls, the records, the lobby's invitations, player panel,
// dialogs, talk and player commands, then the lobby's door over its pieces, the offline
// reset over the lobby, the session over the connection, the saved records' commands,
// whose replay reads its lines through the session's input, and last the program's life,
// which runs the load and the exit over all of them. Making the session reads no file,
// and the load sets the offline controls again, so it need not wait for the load.
// What is left is joining them: the records' and dialogs' menus, the player list's
// views, the canned lines' menus and the lobby's counters on the window.
Program::Program(ProgramParts parts)
    : parts_(std::move(parts))
    , state_(parts_.store, parts_.screen, parts_.reporter)
    , paths_(workOutDataPaths(parts_.programFolder, parts_.documentsFolder))
    , connection_(state_.session)
    , serverPane_(state_.textStyles[TextStyleId::Server])
    , gameServices_(GameServicesParts{state_, connection_, parts_.reporter, serverPane_, parts_.programFolder,
                                      parts_.engine, parts_.dice, parts_.pauses, parts_.sound, parts_.enginePick})
    , match_(gameServices_.matchParts())
    , board_(BoardScreensParts{parts_.reporter, state_, paths_, match_, serverPane_, connection_, parts_.screenWidthPixels,
                               gameServices_.soundPlayer()})
    , window_(MainWindowParts{board_, match_, state_, serverPane_, parts_.twipsPerPixel, parts_.clock})
    , updates_(UpdateDialogsParts{parts_.store, parts_.reporter, parts_.shell, parts_.web, parts_.starter,
                                  parts_.binaryFolder, parts_.updatesFolder, parts_.clock, state_.versionText,
                                  paths_.dataFolder},
               window_)
    , game_(window_, board_, match_, gameServices_)
    , recordWindows_(window_, AwayServer{[this] { return state_.session.isOnline; },
                                         [this](const QString& line) { connection_.sendLine(line); },
                                         [this] { return state_.session.isAway; }})
    , matchFile_(JellyfishMatchFileParts{paths_.dataFolder, parts_.reporter, serverPane_,
                                         [this](const QString& text) { match_.showStatus(text); },
                                         recordWindows_.progress()})
    , records_(MatchRecordsParts{match_, state_.matchLines, state_.session.initFileName, parts_.reporter, matchFile_,
                                 paths_.dataFolder, parts_.clock})
    , invitations_(InviteParts{connection_, match_, state_.settings, parts_.programFolder, &records_,
                               [this] { markReady(); },
                               [this](const QString& name, const QString& length) {
                                   addAutoInvite(knownPlayers_, name, length);
                               }},
                   window_)
    , players_(playerPanelParts())
    , dialogs_(DialogWiringParts{state_, paths_, board_, match_, serverPane_, parts_.reporter, parts_.shell,
                                 parts_.fontChooser, window_})
    , talk_(talkParts(), talkPaneParts())
    // The popup's Chat and "message" reach the talk panes.
    , playerWiring_(PlayerWiringParts{window_, match_, state_.session, paths_.dataFolder, players_, invitations_, knownPlayers_,
                                      connection_, records_, parts_.reporter, talk_, [this] { markReady(); }})
    , lobby_(ServerLobbyParts{knownPlayers_, paths_.dataFolder, invitations_, players_, talk_,
                              playerWiring_.watchTimer(), window_.playerListView()})
    , lobbyReset_(lobby_)
    , offline_(OfflineStateParts{window_, lobbyReset_, state_, match_, serverPane_, paths_, parts_.reporter,
                                 parts_.clock})
    , session_(SessionWiringParts{window_, match_, state_, paths_, board_, connection_, lobby_, records_, recordWindows_,
                                  offline_, parts_.store, parts_.secrets, parts_.reporter})
    , recordFiles_(RecordFilesParts{state_, paths_, match_, session_.session().lines(), gameServices_.replayPace(),
                                    game_.labels(), matchFile_, parts_.reporter, parts_.chooser,
                                    *window_.shoutsPane().parentWidget(), parts_.clock})
    , steps_(ProgramStepsParts{lobby_, session_, gameServices_, records_, recordFiles_, updates_, dialogs_,
                               parts_.reporter})
    , life_(ProgramLifeParts{window_, board_, offline_, steps_, state_, match_, serverPane_, paths_, parts_.store,
                             parts_.secrets, parts_.reporter, parts_.twipsPerPixel})
{
    joinRecordFiles(window_, match_, recordFiles_, game_.labels(), offline_);
    wirePlayerList();
    joinDialogs(window_, dialogs_, updates_);
    QObject::connect(&dialogs_, &DialogWiring::textStylesChanged, &window_, [this] { talk_.applyBackgrounds(); });
    placeCannedMenus();
    window_.connectCommand(Control::New, [this] { playOffline(); });
    window_.connectCommand(Control::NewGameButton, [this] {
        if (match_.newMatchWanted(state_.session.isOnline))
            playOffline();
    });
    QObject::connect(&lobby_, &ServerLobby::playerCountersCleared, &window_, &MainWindow::clearPlayerCounters);
    // What arrives is said where the player types: the notice takes no focus.
    QObject::connect(&lobby_, &ServerLobby::arrived, &window_.notice(), &ScreenReaderNotice::say);
}

// The members go in the reverse of their making: each before the rooms it refers to.
Program::~Program() = default;

void Program::markReady()
{
    state_.session.isReady = true;
    window_.setReadyPicture(true);
}

PlayerPanelParts Program::playerPanelParts()
{
    QWidget* mainView = &window_.playerListView();
    auto fullView = [this] { return fullScreenPlayerPane(board_); };
    return PlayerPanelParts{
        knownPlayers_, state_.settings, match_, connection_, parts_.reporter, serverPane_,
        paths_.dataFolder,
        QDir(parts_.programFolder).filePath(QStringLiteral("sortedworld.txt")),
        [this](const PlayerRow& row) { invitations_.processDblClick(row); },
        [this](const QString& prompt, const QString& title) { return inputBox(&window_, prompt, title); },
        [mainView, fullView] {
            mainView->show();
            mainView->raise();
            if (QWidget* full = fullView())
                full->show();
        }};
}

void Program::wirePlayerList()
{
    MainWindow& w = window_;
    QWidget* mainView = &w.playerListView();
    // The main window's grid is made by finishStartup(), after the first paint.
    QObject::connect(&board_, &BoardScreens::fullScreenMade, &players_, [this, mainView](FullScreenWindow& full) {
        // The full-screen kibitz pane shows the copy of the kibitz pane, earlier lines included.
        talk_.panes().showCopyIn(*full.kibitzOutput());
        players_.addGrid(full.playerListPane());
        full.playerListPane()->setVisible(mainView->isVisible());
    });
    auto fullView = [this] { return fullScreenPlayerPane(board_); };
    new FollowVisibility(mainView, fullView, [this] { finishStartup(); });
    QObject::connect(&players_, &PlayerPanel::countsChanged, &w, [&w](int total, int ready, int friends) {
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
    window_.showPaneScrollBars();
    // A Refresh takes the ready rows out of this grid until the server's answers bring
    // them back; the full-screen grid keeps them.
    players_.addGrid(&window_.playerListView(), PlayerView::Rows::LessSetAside);
    window_.orderTabs();
    // After the first paint: a conversion shows its progress window.
    records_.convertInterruptedLogs();
}

TalkParts Program::talkParts()
{
    return TalkParts{connection_, parts_.reporter, serverPane_, gameServices_.soundPlayer(),
                     [this]() -> ShellExecutor& { return parts_.shell; }, state_.settings, state_.textStyles,
                     match_.state(), knownPlayers_, paths_.dataFolder, parts_.programFolder, parts_.clock,
                     parts_.twipsPerPixel, [this] { return recordWindows_.progressShown(); },
                     [this](const QString& line) { return match_.playTyped(line); }};
}

TalkPaneParts Program::talkPaneParts()
{
    MainWindow& w = window_;
    return TalkPaneParts{w.kibitzPane(), w.shoutsPane(), w.typingFrame(), w.kibitzRow(), w,
                         [this] { serverPane_.textBox()->moveCursor(QTextCursor::End); }};
}

void Program::placeCannedMenus()
{
    // The canned lines' menus stand before Help, the last menu of the bar.
    QMenuBar* menus = window_.menuBar();
    const QList<QAction*> bar = menus->actions();
    QAction* help = bar.isEmpty() ? nullptr : bar.back();
    for (CannedTalk::Menu menu :
         {CannedTalk::Menu::Kibitz, CannedTalk::Menu::Shouts, CannedTalk::Menu::Server, CannedTalk::Menu::Sounds})
        menus->insertMenu(help, talk_.canned().menu(menu));
}

void Program::playOffline()
{
    if (match_.prepareMatch(state_.session.isOnline))
        invitations_.inviteEngine();
}

