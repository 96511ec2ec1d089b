#include "session/server_session.h"

#include "game/game_state.h"
#include "game/match_lines.h"
#include "base/records.h"
#include "base/reporter.h"
#include "base/secret_store.h"
#include "base/settings_store.h"
#include "platform/tcp_socket.h"
#include "session/account_link.h"
#include "session/commands.h"
#include "session/line_cutter.h"
#include "session/lobby.h"
#include "session/login_dialog.h"
#include "session/music_player.h"
#include "session/server_hosts.h"
#include "session/session_flags.h"
#include "session/session_ui.h"
#include "session/watched_games.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTime>

namespace {
const QString kSection = QStringLiteral("Preferences");
const QString kUserNameKey = QStringLiteral("username");
const QString kPasswordKey = QStringLiteral("password");
const QString kRememberKey = QStringLiteral("remember");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

constexpr char kLoadingCaption[] = "Connect ..";
constexpr char kAttemptCaption[] = "Connection attempt ";
constexpr char kTimedOutCaption[] = "Attempt timed out";
constexpr char kLoginFailedCaption[] = "Login Failed..check username/password";
constexpr char kNotRespondingStart[] = "FIBS is not responding, try ";
constexpr char kNotRespondingEnd[] = " fibs clone server ";
constexpr char kGuestRefused[] = "Click 'create' button to log in for the first time";
constexpr char kEmptyBoxes[] = "The username or password box is empty";
constexpr char kPasswordUnreadable[] = "Password could not be retrieved";
constexpr char kConnectionLost[] = "The connection to FIBS has been lost. You must restart to reconnect. ";
constexpr char kInactivityHint[] =
    "To prevent inactivity drops, watch a game, shout or send whois commands to the server ";
constexpr char kHostNotFound[] = "Host not found";
constexpr char kNotOnlineStatus[] = "You are not online..";
constexpr char kPasswordNotKept[] = "The password could not be remembered: ";
constexpr char kWatchedNotSaved[] = "The watched games could not be saved: ";

constexpr char kConnectCaption[] = "Connect";
constexpr char kDisconnectCaption[] = "Disconnect";
constexpr char kExitCaption[] = "Exit";

// The caption of the Connect/Disconnect/Exit button, and the question it asks while
// a match is played.
struct ExitQuestion {
    const char* caption;
    const char* question;
    const char* title;
};
// Indexed by ExitAction.
constexpr ExitQuestion kExitQuestions[] = {
    {kDisconnectCaption, "Do you want to Disconnect?", "Confirming Disconnect"},
    {kConnectCaption, "Do you want to end this game and connect?", "Confirming Connect"},
    {kExitCaption, "Do you really want to exit?", "Confirming"},
};

constexpr int kTimerMs = 1000;
constexpr int kBlinkTicks = 10;     // the activity icon blinks on the tick after these
constexpr int kConnectTicks = 10;   // the attempt ends on the tick after these
constexpr char kClockFormat[] = "hh:mm:ss AP";
constexpr char kConnectMusic[] = "wavs/ambient.mp3";
constexpr char kLogFolder[] = "log";
} // namespace

ServerSession::ServerSession(SessionParts parts, QObject* parent)
    : QObject(parent)
    , c_(std::move(parts))
    , socket_(std::make_unique<TcpSocket>())
{
    dispatcher_ = std::make_unique<LineDispatcher>(
        c_.flags, c_.matchLines, c_.settings, c_.paths,
        DispatcherParts{*this, c_.delay, c_.window, c_.terminal, c_.sounds, c_.lobby, c_.game, c_.filter, c_.records});
    dispatcher_->setLoginDialogHider([this] {
        if (dialog_)
            dialog_->hide();
    });
    cutter_ = std::make_unique<LineCutter>(*dispatcher_, *this, c_.delay, c_.lobby, c_.terminal, c_.flags);

    timer2_.setInterval(kTimerMs);
    connect(&timer2_, &QTimer::timeout, this, &ServerSession::timerTick);
    connect(socket_.get(), &TcpSocket::connected, this, &ServerSession::onSocketConnected);
    // The socket does not signal data again while its signal is still being handled,
    // and handling a chunk may wait with events processed: what arrived meanwhile is
    // read here, or it would lie unread until the server sends more.
    connect(socket_.get(), &TcpSocket::dataArrival, this, &ServerSession::readReceived);
    connect(socket_.get(), &TcpSocket::closed, this, [this] { afterItsText([this] { onSocketClosed(); }); });
    connect(socket_.get(), &TcpSocket::error, this, [this](int number, const QString& description) {
        afterItsText([this, number, description] { onSocketError(number, description); });
    });
}

ServerSession::~ServerSession()
{
    // The account dialog lives in the window; it refers to its link and to this session.
    delete account_;
    delete dialog_;
}

bool ServerSession::isOnline() const
{
    return c_.flags.isOnline;
}

bool ServerSession::isConnected() const
{
    return socket_->isConnected();
}

bool ServerSession::isReady() const
{
    return c_.flags.isReady;
}

bool ServerSession::sendLine(const QString& text)
{
    return socket_->isConnected() && socket_->sendData(text);
}

bool ServerSession::sendLineUnchecked(const QString& text)
{
    return socket_->sendData(text);
}

void ServerSession::toggleReady()
{
    if (c_.flags.readyToggleAwaited || !sendLine(command_text::toggleReady))
        return;
    c_.flags.readyToggleAwaited = true;
}

LineInput& ServerSession::lines()
{
    return *dispatcher_;
}

QString ServerSession::userNameBox() const
{
    return dialog_ ? dialog_->userName() : QString();
}

QString ServerSession::passwordBox() const
{
    return dialog_ ? dialog_->password() : QString();
}

QString ServerSession::sessionUserName() const
{
    return c_.flags.theusername;
}

void ServerSession::openLoginDialog()
{
    // Nothing of an offline match or replay carries over into the session.
    c_.matchLines.gameLog.clear();
    c_.matchLines.resumable.clear();
    c_.records.resetReplayIndex();
    c_.records.closeReplayLog();
    c_.records.closeLogOutFile();
    c_.lobby.resetAutoInviteList();
    c_.game.leaveOfflinePlay();
    c_.flags.initOutput = true;
    c_.flags.isGame = false;

    c_.lobby.reloadCannedMenus();
    if (c_.settings.prfFirstTimer) {
        openAccountDialog();
        return;
    }
    showLoginDialog();
}

void ServerSession::openAccountDialog()
{
    if (!account_) {
        accountLink_ = std::make_unique<TcpAccountLink>();
        account_ = new AccountDialog(c_.settings, *accountLink_, c_.store, c_.secrets, c_.reporter, *this,
                                     {kDefaultServerHost, kCloneServerHost}, &c_.owner);
    }
    account_->show();
    account_->raise();
}

void ServerSession::showLoginDialog()
{
    unloadLoginDialog();
    loadLoginDialog();
    dialog_->show();
}

void ServerSession::loadLoginDialog()
{
    dialog_ = new LoginDialog(&c_.owner);
    dialog_->setWindowTitle(QLatin1String(kLoadingCaption));
    dialog_->check1()->setChecked(c_.store.get(kApplicationName, kSection, kRememberKey, kFalse) != kFalse);
    c_.flags.theusername = c_.store.get(kApplicationName, kSection, kUserNameKey);
    c_.flags.thepassword.clear();
    if (dialog_->rememberPassword() && !c_.flags.theusername.isEmpty()) {
        const SecretResult secret = c_.secrets.readPassword(c_.flags.theusername);
        if (secret.ok())
            c_.flags.thepassword = secret.value;
        else if (secret.status == SecretResult::Status::NotAvailable)
            c_.reporter.message(QLatin1String(kPasswordUnreadable));
    }
    if (!c_.flags.theusername.isEmpty())
        dialog_->txtUserName()->setText(c_.flags.theusername);
    if (!c_.flags.thepassword.isEmpty() && dialog_->rememberPassword())
        dialog_->txtPassword()->setText(c_.flags.thepassword);
    dialog_->placeOver(&c_.owner);

    connect(dialog_, &LoginDialog::connectClicked, this, &ServerSession::onConnectClicked);
    connect(dialog_, &LoginDialog::cancelClicked, this, [this] {
        offerExitAction(ExitAction::Exit);
        unloadLoginDialog();
    });
    connect(dialog_, &LoginDialog::createClicked, this, [this] {
        openAccountDialog();
        unloadLoginDialog();
    });
    connect(dialog_, &LoginDialog::closeRequested, this, &ServerSession::unloadLoginDialog);
}

void ServerSession::unloadLoginDialog()
{
    if (!dialog_)
        return;
    const QString& user = c_.flags.theusername;
    c_.store.save(kApplicationName, kSection, kUserNameKey, user);
    // The password lives in the keyring only; the settings never hold it.
    c_.store.save(kApplicationName, kSection, kPasswordKey, QString());
    if (dialog_->rememberPassword()) {
        c_.store.save(kApplicationName, kSection, kRememberKey, kTrue);
        if (!user.isEmpty() && !c_.flags.thepassword.isEmpty()) {
            const SecretResult stored = c_.secrets.storePassword(user, c_.flags.thepassword);
            if (!stored.ok())
                c_.terminal.showTerminal(QLatin1String(kPasswordNotKept) + stored.error);
        }
    } else {
        c_.store.save(kApplicationName, kSection, kRememberKey, kFalse);
        if (!user.isEmpty())
            c_.secrets.removePassword(user);
    }
    socket_->close();
    LoginDialog* dialog = dialog_;
    dialog_ = nullptr;
    dialog->hide();
    dialog->deleteLater(); // this may run inside one of its own signals
}

void ServerSession::onConnectClicked()
{
    if (!timer2_.isActive())
        timer2_.start();
    const QString user = dialog_->userName();
    if (user == QLatin1String("guest") || user == QLatin1String("Guest")) {
        c_.reporter.message(QLatin1String(kGuestRefused));
        return;
    }
    if (dialog_->password().isEmpty() || user.isEmpty()) {
        c_.reporter.message(QLatin1String(kEmptyBoxes));
        return;
    }
    c_.flags.theusername = user;
    c_.flags.thepassword = dialog_->password();
    socket_->remoteHost = dialog_->host();
    socket_->remotePort = serverPort(c_.settings.prfPort);
    cutter_->clear();
    connectAttempts_ = 0;
    socket_->connectToServer();
    c_.window.setBusyCursor(true);
}

void ServerSession::timerTick()
{
    if (!c_.flags.initOutput && c_.flags.isOnline) {
        c_.window.showClock(QLocale::c().toString(QTime::currentTime(), QLatin1String(kClockFormat)));
        c_.window.showActivityIcon(0);
    }

    // Held at one past the blink count while not connected, so it never overflows.
    activityTicks_ = std::min(activityTicks_ + 1, kBlinkTicks + 1);
    if (activityTicks_ > kBlinkTicks && socket_->state() == TcpSocket::Connected) {
        activityTicks_ = 0;
        c_.window.showActivityIcon(1);
        QCoreApplication::processEvents();
        c_.window.showActivityIcon(2);
    }

    if (socket_->state() != TcpSocket::Connecting)
        return;
    ++connectAttempts_;
    setCaption(QLatin1String(kAttemptCaption) + QString::number(kConnectTicks + 1 - connectAttempts_));
    if (connectAttempts_ > kConnectTicks) {
        socket_->close();
        c_.window.setBusyCursor(false);
        c_.reporter.message(QLatin1String(kNotRespondingStart) + kCloneServerShortName
                            + QLatin1String(kNotRespondingEnd));
        connectAttempts_ = 0;
        setCaption(QLatin1String(kTimedOutCaption));
    }
}

void ServerSession::setCaption(const QString& caption)
{
    if (dialog_)
        dialog_->setWindowTitle(caption);
}

void ServerSession::onSocketConnected()
{
    c_.window.showShoutPane();
    if (socket_->state() != TcpSocket::Connected)
        return;
    c_.flags.isOnline = true;
    if (dialog_)
        dialog_->hide();
    c_.game.connectionOpened();
    c_.flags.isExitClicked = false;
    c_.window.enterOnlineMode();
    offerExitAction(ExitAction::Disconnect);
    emit connectionOpened();
    if (c_.settings.prfSWelcome && !c_.flags.welcomeSoundPlayed) {
        c_.flags.welcomeSoundPlayed = true;
        c_.music.playMusic(QDir(c_.paths.programDir).filePath(QLatin1String(kConnectMusic)));
    }
}

void ServerSession::readReceived()
{
    for (QString chunk = socket_->getData(); !chunk.isEmpty(); chunk = socket_->getData())
        cutter_->processFibsString(chunk);
}

void ServerSession::afterItsText(std::function<void()> handleEnd)
{
    // The last line may lack its line end; and lines still to be handed on (a wait
    // inside the dispatcher let the end overtake them) belong to the match still.
    readReceived();
    cutter_->connectionEnded(std::move(handleEnd));
}

void ServerSession::saveRunningMatch()
{
    // Before the offline reset empties the match lines.
    if (c_.game.state().isPlaying)
        c_.records.saveDropped();
}

void ServerSession::onSocketClosed()
{
    if (dialog_ && dialog_->isVisible())
        setCaption(QLatin1String(kLoginFailedCaption));
    saveRunningMatch();
    c_.window.neutralizeSettings();
    QCoreApplication::processEvents();
    c_.reporter.message(QLatin1String(kConnectionLost) + QStringLiteral("\r\n") + QLatin1String(kInactivityHint));
    unloadLoginDialog();
}

void ServerSession::onSocketError(int, const QString& description)
{
    saveRunningMatch();
    c_.window.showEmptyBoard();
    c_.window.neutralizeSettings();
    c_.window.setBusyCursor(false);
    if (description.contains(QLatin1String(kHostNotFound))) {
        c_.game.showStatus(QLatin1String(kNotOnlineStatus));
        c_.game.startStatusBlink();
    } else {
        c_.game.showStatus(description + QStringLiteral("\r\n"));
    }
    unloadLoginDialog();
}

void ServerSession::exitButtonPressed()
{
    c_.flags.isExitClicked = true;
}

void ServerSession::disconnectMenu()
{
    c_.flags.isExitClicked = true;
    exitButtonClicked();
}

void ServerSession::exitButtonClicked()
{
    if (c_.game.state().isPlaying) {
        const ExitQuestion& question = kExitQuestions[std::size_t(exitAction_)];
        if (!c_.reporter.ask(QLatin1String(question.question), QLatin1String(question.title)))
            return;
        c_.flags.isExitClicked = true;
    }
    if (!c_.flags.isExitClicked)
        return;
    c_.flags.isExitClicked = false;
    switch (exitAction_) {
    case ExitAction::Disconnect:
        endSession();
        break;
    case ExitAction::Connect:
        openLoginDialog();
        break;
    case ExitAction::Exit:
        c_.window.exitProgram();
        break;
    }
}

void ServerSession::offerExitAction(ExitAction action)
{
    exitAction_ = action;
    c_.window.setExitButtonCaption(QLatin1String(kExitQuestions[std::size_t(action)].caption));
}

void ServerSession::endSession()
{
    c_.flags.initOutput = true;
    c_.lobby.clearPlayerLists();
    c_.window.setBusyCursor(false);
    c_.window.setConnectMenuEnabled(true);
    c_.game.stopLogging();
    c_.records.closeLogOutFile();
    c_.records.closeReplayLog();
    writeWatchedGames();
    offerExitAction(ExitAction::Connect);
    unloadLoginDialog();
    socket_->close(); // also when the dialog was gone already
    c_.window.neutralizeSettings();
}

void ServerSession::writeWatchedGames()
{
    const QString logFolder = QDir(c_.paths.appDataPath).filePath(QLatin1String(kLogFolder));
    const LogWrite result = saveNewWatchedLines(c_.matchLines, logFolder);
    if (!result.error.isEmpty())
        c_.terminal.showTerminal(QLatin1String(kWatchedNotSaved) + result.error);
}
