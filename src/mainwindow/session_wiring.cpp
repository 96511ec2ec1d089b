#include "mainwindow/session_wiring.h"
#include "base/records.h"
#include "base/reporter.h"
#include "game/board_view.h"
#include "game/game_state.h"
#include "platform/sound_player.h"
#include "mainwindow/board_screens.h"
#include "mainwindow/game_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include <QAction>
#include <QToolButton>
#include <utility>

// The one neighbour of the output filter and the commands: the main window, its drawn
// board and the game, and the doors of the session, the records and the lobby.
class SessionNeighbour final : public FilterWorld, public CommandsSeam {
public:
    SessionNeighbour(SessionWiring& wiring, SessionParts& parts, ServerSession& session, WindowSessionUi& ui,
                     EventDelay& delay)
        : wiring_(wiring), p_(parts), session_(session), ui_(ui), delay_(delay)
    {
    }

    ServerLink& server() override { return session_; }
    Records& records() override { return p_.records; }
    LobbySeam& lobby() override { return p_.lobbySeam; }
    LoginBoxes& login() override { return session_; }

    void setStatus(const QString& text) override
    {
        p_.window.game().showStatus(labels(), text);
    }
    void startStatusBlink() override { labels().setStatusBlink(true); }
    QString player1() const override { return p_.window.game().state().labels.player1; }
    QString player2() const override { return p_.window.game().state().labels.player2; }
    void enableAcceptReject() override
    {
        using C = BoardUi::Control;
        for (C c : {C::Accept, C::Reject, C::AcceptMenu, C::RejectMenu})
            labels().setEnabled(c, true);
    }
    void showAutoRollPicture(bool asks) override { labels().showAutoRollPicture(asks); }
    void hidePlayerList() override { labels().hidePlayerList(); }
    void showReady(bool ready) override { ui_.setReadyPicture(ready); }
    void setPlayerListTip(const QString& text) override
    {
        p_.window.playerListView().setToolTip(text);
    }
    // There is no full-screen window: the main window's status line is the only one.
    void setFullScreenStatus(const QString&) override {}
    void message(const QString& text) override { p_.reporter.message(text); }
    void showTerminal(const QString& text) override { p_.window.serverPane().showTerminal(text); }

    void clearDice(bool localSide) override
    {
        p_.board.display()->clearDice(localSide ? BoardView::DiceArea::Black : BoardView::DiceArea::White);
    }
    void showCube(int owner, int value) override { p_.board.display()->showCube(owner, value); }
    void playWav(const QString& name) override { p_.board.sound().playWav(name); }
    void delayMs(int ms) override { delay_.delayMs(ms); }

    void winnerBlack() override { p_.window.game().winnerBlack(); }
    void winnerWhite() override { p_.window.game().winnerWhite(); }
    QString getResignType(int side) override { return p_.window.game().getResignType(side); }
    void undoMove() override { p_.window.game().undoMove(); }

    // CommandsSeam
    void resetMoveEntry() override { p_.window.game().resetMoveEntry(); }
    void recountPips() override { p_.window.game().recountPips(p_.game.ui()); }
    void openAwayDialog() override
    {
        if (wiring_.awayDialogOpener)
            wiring_.awayDialogOpener();
    }
    void showNotifyChecked(bool checked) override
    {
        if (QAction* notify = p_.window.command(Control::Notify)) {
            notify->setCheckable(true);
            notify->setChecked(checked);
        }
    }

private:
    BoardUi& labels() { return p_.game.ui(); }

    SessionWiring& wiring_;
    SessionParts& p_;
    ServerSession& session_;
    WindowSessionUi& ui_;
    EventDelay& delay_;
};

SessionWiring::SessionWiring(SessionParts parts)
    : p_(parts)
    , ui_(parts.window, parts.board, parts.lobby, parts.records)
{
    MainState& s = p_.window.state();
    SessionContext context{p_.window.game(),
                           s.session,
                           s.matchLines,
                           s.settings,
                           SessionPaths{s.paths.dataFolder + QLatin1Char('/'), s.paths.programFolder},
                           ui_,
                           p_.window.serverPane(),
                           p_.reporter,
                           p_.store,
                           p_.secrets,
                           p_.records,
                           wav_,
                           delay_,
                           LineRoutes{&p_.players, &p_.talk, &p_.window.game(), this}};
    session_ = std::make_unique<ServerSession>(context);
    neighbour_ = std::make_unique<SessionNeighbour>(*this, p_, *session_, ui_, delay_);
    commands_ = std::make_unique<Commands>(*session_, s.session, p_.window.game(), p_.reporter, p_.window.serverPane(),
                                           *neighbour_);
    filter_ = std::make_unique<OutputFilter>(s.settings, p_.window.game(), s.session, s.versionText, *neighbour_,
                                             *commands_);
    QObject::connect(session_.get(), &ServerSession::connectionOpened, session_.get(),
                     [this] { filter_->connectionOpened(); });

    p_.game.server().attach(session_.get());
    p_.game.feed().attach(&session_->lines());
    p_.game.toggleDouble = [this] { commands_->trigger(QStringLiteral("cmdDouble2")); };
    ui_.accountDialogOpener = [this] { openAccountDialog(); };
    ui_.statusBlinkStarter = [this] { p_.game.ui().setStatusBlink(true); };
    connectControls();
}

SessionWiring::~SessionWiring()
{
    p_.game.server().attach(nullptr);
    p_.game.feed().attach(nullptr);
    p_.game.toggleDouble = nullptr;
    delete account_;
}

void SessionWiring::connectControls()
{
    MainWindow& w = p_.window;
    w.connectCommand(Control::Connect, [this] { session_->openLoginDialog(); });
    w.connectCommand(Control::Disconnect, [this] { session_->disconnectMenu(); });
    w.connectCommand(Control::ExitButton, [this] { session_->exitButtonClicked(); });
    QObject::connect(w.button(Control::ExitButton), &QToolButton::pressed, session_.get(),
                     [this] { session_->exitButtonPressed(); });
    for (const Commands::Row& row : Commands::table()) {
        const QString name = QString::fromLatin1(row.control);
        const Control control = *controlNamed(row.control);
        w.connectCommand(control, [this, name] { commands_->trigger(name); });
        if (QAction* action = w.command(control); action && *row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    // The online commands wait for the connection.
    w.showOfflineControls();
    w.showOfflineMenus();
}

void SessionWiring::openAccountDialog()
{
    if (!account_) {
        accountLink_ = std::make_unique<TcpAccountLink>();
        account_ = new AccountDialog(p_.window.state().settings, *accountLink_, p_.store, p_.secrets, p_.reporter,
                                     *this, {kDefaultServerHost, kCloneServerHost}, &p_.window);
    }
    account_->show();
    account_->raise();
}

void SessionWiring::processOutput(const ServerLine& line)
{
    filter_->processOutput(line);
    // The filter marks a finished match whose log is to be saved; an offline match it
    // has saved itself. An online match's log is saved at once, at its end line, so no
    // later line, disconnect or new match can come between.
    MainState& s = p_.window.state();
    if (std::exchange(s.session.saveAutoFlag, false) && !p_.window.game().state().isBot)
        p_.records.saveAuto();
}
