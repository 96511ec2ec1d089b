#include "session/server_session.h"
#include "session/offline_reset.h"

#include "game/game_state.h"
#include "game/match_lines.h"
#include "base/records.h"
#include "base/reporter.h"
#include "base/secret_store.h"
#include "base/settings_store.h"
#include "platform/tcp_socket.h"
#include "session/account_link.h"
#include "session/line_cutter.h"
#include "session/lobby.h"
#include "session/login_dialog.h"
#include "session/music_player.h"
#include "session/server_connection.h"
#include "session/server_hosts.h"
#include "session/session_flags.h"
#include "session/session_ui.h"
#include "session/watched_games.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"

#include <QCheckBox>
#include <QComboBox>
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
// One-pass arguments: the host, then the seconds waited.
constexpr char kServerSilent[] =
    "The server %1 accepted the connection but did not answer: no login prompt came within %2 seconds. "
    "You are offline; connect to try again.";
constexpr char kLoginUnanswered[] =
    "The server %1 accepted the login but did not answer: nothing came within %2 seconds of the login. "
    "You are offline; connect to try again.";
constexpr char kGuestRefused[] = "Click 'create' button to log in for the first time";
constexpr char kEmptyBoxes[] = "The username or password box is empty";
constexpr char kPasswordUnreadable[] = "Password could not be retrieved";
constexpr char kConnectionLost[] = "The connection to FIBS has been lost. Press Connect (or F9) to log in again.";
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
// The file the build makes (scripts/make-sounds), in the program folder.
constexpr char kConnectMusic[] = "wavs/ambient.ogg";
constexpr char kLogFolder[] = "log";

// Lines on their way to where they go, each first told to a listener.
class HeardLines : public LineInput {
public:
    HeardLines(LineInput& to, std::function<void()> heard) : to_(to), heard_(std::move(heard)) {}
    void splitFibString(const QString& text) override
    {
        heard_();
        to_.splitFibString(text);
    }

private:
    LineInput& to_;
    std::function<void()> heard_;
};
} // namespace

ServerSession::ServerSession(SessionParts parts, QObject* parent)
    : QObject(parent)
    , parts_(std::move(parts))
    , socket_(parts_.connection.socket())
    , filter_(parts_.filter(*this))
{
    dispatcher_ = std::make_unique<LineDispatcher>(
        parts_.flags, parts_.matchLines, parts_.settings, parts_.paths,
        DispatcherParts{parts_.connection, parts_.delay, parts_.window, parts_.terminal, parts_.sounds, parts_.lobby, parts_.game, *filter_, parts_.records,
                        [this] {
                            if (dialog_)
                                dialog_->hide();
                        }});
    // Told before the line is handled: the line that is the login prompt itself sends
    // the login line.
    heardLines_ = std::make_unique<HeardLines>(*dispatcher_, [this] {
        if (awaited_ == Awaited::LoginAnswer)
            awaited_ = Awaited::Nothing;
    });
    cutter_ = std::make_unique<LineCutter>(*heardLines_, parts_.connection, parts_.delay, parts_.lobby, parts_.terminal,
                                           parts_.flags, [this] { readOn(); },
                                           [this] { return socket_.bytesWaiting() > 0; });
    readOn_.setSingleShot(true);
    readOn_.setInterval(0);
    connect(&readOn_, &QTimer::timeout, this, &ServerSession::readReceived);

    timer2_.setInterval(kTimerMs);
    connect(&timer2_, &QTimer::timeout, this, &ServerSession::timerTick);
    connect(&socket_, &TcpSocket::connected, this, &ServerSession::onSocketConnected);
    // The socket signals new data only: what it still holds after a slice is read in
    // the event loop's next turns, or it would lie unread until the server sends more.
    connect(&socket_, &TcpSocket::dataArrival, this, &ServerSession::readReceived);
    connect(&socket_, &TcpSocket::closed, this, [this] { afterItsText([this] { onSocketClosed(); }); });
    connect(&socket_, &TcpSocket::error, this, [this](int number, const QString& description) {
        afterItsText([this, number, description] { onSocketError(number, description); });
    });
}

ServerSession::~ServerSession()
{
    // The account dialog lives in the window; it refers to its link and to this session.
    delete account_;
    delete dialog_;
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
    return parts_.flags.theusername;
}

void ServerSession::openLoginDialog()
{
    // Only the window opens: an offline match or replay goes on until a connection is
    // made, so a cancelled login leaves them as they were.
    parts_.lobby.reloadCannedMenus();
    if (parts_.settings.prfFirstTimer) {
        openAccountDialog();
        return;
    }
    showLoginDialog();
}

void ServerSession::openAccountDialog()
{
    if (!account_) {
        accountLink_ = std::make_unique<TcpAccountLink>();
        account_ = new AccountDialog(parts_.settings, *accountLink_, parts_.store, parts_.secrets, parts_.reporter, *this,
                                     {kDefaultServerHost, kCloneServerHost}, &parts_.owner);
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
    dialog_ = new LoginDialog(&parts_.owner);
    dialog_->setWindowTitle(QLatin1String(kLoadingCaption));
    dialog_->check1()->setChecked(parts_.store.get(kApplicationName, kSection, kRememberKey, kFalse) != kFalse);
    parts_.flags.theusername = parts_.store.get(kApplicationName, kSection, kUserNameKey);
    parts_.flags.thepassword.clear();
    if (dialog_->rememberPassword())
        parts_.flags.thepassword = rememberedPassword();
    if (!parts_.flags.theusername.isEmpty())
        dialog_->txtUserName()->setText(parts_.flags.theusername);
    if (!parts_.flags.thepassword.isEmpty() && dialog_->rememberPassword())
        dialog_->txtPassword()->setText(parts_.flags.thepassword);
    // The host the player last used, which the Game menu names too.
    if (!parts_.settings.prfHost.trimmed().isEmpty())
        dialog_->combo1()->setCurrentText(parts_.settings.prfHost.trimmed());
    dialog_->placeOver(&parts_.owner);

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

QString ServerSession::rememberedPassword()
{
    if (parts_.flags.theusername.isEmpty())
        return {};
    const SecretResult secret = parts_.secrets.readPassword(parts_.flags.theusername);
    if (secret.ok())
        return secret.value;
    if (secret.status == SecretResult::Status::NotAvailable)
        parts_.reporter.message(QLatin1String(kPasswordUnreadable));
    return {};
}

void ServerSession::rememberPassword()
{
    const QString& user = parts_.flags.theusername;
    if (user.isEmpty() || parts_.flags.thepassword.isEmpty())
        return;
    const SecretResult stored = parts_.secrets.storePassword(user, parts_.flags.thepassword);
    if (!stored.ok())
        parts_.terminal.showTerminal(QLatin1String(kPasswordNotKept) + stored.error);
}

void ServerSession::forgetPassword()
{
    QString& password = parts_.flags.thepassword;
    // Overwritten where it lies when nothing else shares the text, so its bytes do not
    // linger in freed memory.
    if (password.isDetached())
        std::fill(password.begin(), password.end(), QChar());
    password.clear();
    if (dialog_)
        dialog_->txtPassword()->clear();
}

void ServerSession::passwordSent()
{
    // Kept from here on only by the keyring, and only when the player asked for it.
    if (dialog_ && dialog_->rememberPassword())
        rememberPassword();
    forgetPassword();
    // The server answers a login at once; a server that stays silent after it is left
    // within the connect time, as one that never prompts.
    awaited_ = Awaited::LoginAnswer;
    silentTicks_ = 0;
}

void ServerSession::unloadLoginDialog()
{
    if (!dialog_)
        return;
    const QString& user = parts_.flags.theusername;
    parts_.store.save(kApplicationName, kSection, kUserNameKey, user);
    // The password lives in the keyring only; the settings never hold it.
    parts_.store.save(kApplicationName, kSection, kPasswordKey, QString());
    if (dialog_->rememberPassword()) {
        parts_.store.save(kApplicationName, kSection, kRememberKey, kTrue);
        // After a login the password was stored when it was sent; the keyring keeps it.
        rememberPassword();
    } else {
        parts_.store.save(kApplicationName, kSection, kRememberKey, kFalse);
        if (!user.isEmpty())
            parts_.secrets.removePassword(user);
    }
    forgetPassword();
    // What the server sent and was not handed on yet ends with the connection.
    cutter_->clear();
    socket_.close();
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
        parts_.reporter.message(QLatin1String(kGuestRefused));
        return;
    }
    if (dialog_->password().isEmpty() || user.isEmpty()) {
        parts_.reporter.message(QLatin1String(kEmptyBoxes));
        return;
    }
    parts_.flags.theusername = user;
    parts_.flags.thepassword = dialog_->password();
    socket_.remoteHost = dialog_->host();
    if (!socket_.remoteHost.isEmpty())
        parts_.settings.prfHost = socket_.remoteHost;
    socket_.remotePort = serverPort(parts_.settings.prfPort);
    cutter_->clear();
    connectAttempts_ = 0;
    socket_.connectToServer();
    parts_.window.setBusyCursor(true);
}

void ServerSession::timerTick()
{
    if (!parts_.flags.initOutput && parts_.flags.isOnline) {
        parts_.window.showClock(QLocale::c().toString(QTime::currentTime(), QLatin1String(kClockFormat)));
        parts_.window.showActivityIcon(0);
    }

    // Held at one past the blink count while not connected, so it never overflows.
    activityTicks_ = std::min(activityTicks_ + 1, kBlinkTicks + 1);
    if (activityTicks_ > kBlinkTicks && socket_.state() == TcpSocket::Connected) {
        activityTicks_ = 0;
        parts_.window.showActivityIcon(1);
        QCoreApplication::processEvents();
        parts_.window.showActivityIcon(2);
    }

    if (awaited_ != Awaited::Nothing && socket_.state() == TcpSocket::Connected && ++silentTicks_ > kConnectTicks) {
        serverStayedSilent();
        return;
    }
    if (socket_.state() != TcpSocket::Connecting)
        return;
    ++connectAttempts_;
    setCaption(QLatin1String(kAttemptCaption) + QString::number(kConnectTicks + 1 - connectAttempts_));
    if (connectAttempts_ > kConnectTicks) {
        socket_.close();
        parts_.window.setBusyCursor(false);
        parts_.reporter.message(QLatin1String(kNotRespondingStart) + kCloneServerShortName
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
    parts_.window.showShoutPane();
    if (socket_.state() != TcpSocket::Connected)
        return;
    parts_.flags.isOnline = true;
    awaited_ = Awaited::Prompt;
    silentTicks_ = 0;
    if (dialog_)
        dialog_->hide();
    leaveOfflinePlay();
    parts_.flags.isExitClicked = false;
    parts_.window.enterOnlineMode();
    offerExitAction(ExitAction::Disconnect);
    filter_->connectionOpened();
    emit connectionOpened();
    if (parts_.settings.prfSWelcome && !parts_.flags.welcomeSoundPlayed) {
        parts_.flags.welcomeSoundPlayed = true;
        parts_.music.playMusic(QDir(parts_.paths.programDir).filePath(QLatin1String(kConnectMusic)));
    }
}

void ServerSession::leaveOfflinePlay()
{
    // Nothing of an offline match or replay carries over into the session; the lines of
    // a match left unsaved are kept first, as the offline reset keeps them.
    parts_.offline.keepUnsavedLines();
    parts_.matchLines.gameLog.clear();
    parts_.matchLines.resumable.clear();
    parts_.lobby.resetAutoInviteList();
    parts_.game.change(MatchChange::ConnectionOpened);
    parts_.flags.initOutput = true;
    parts_.flags.isGame = false;
}

void ServerSession::readReceived()
{
    // While the cutter is well behind, the text stays in the socket, whose buffer is
    // bounded: the cutter's turns read on when it has caught up.
    if (cutter_->backlog() >= kReadAhead)
        return;
    const QString slice = socket_.getData(kReadSlice);
    if (!slice.isEmpty())
        cutter_->processFibsString(slice);
    readOn();
}

void ServerSession::readOn()
{
    if (socket_.bytesWaiting() > 0 && !readOn_.isActive())
        readOn_.start();
}

void ServerSession::afterItsText(std::function<void()> handleEnd)
{
    // The last line may lack its line end; and lines still to be handed on (a wait
    // inside the dispatcher let the end overtake them) belong to the match still. The
    // socket holds no more than its bounded buffer now.
    for (QString slice = socket_.getData(kReadSlice); !slice.isEmpty(); slice = socket_.getData(kReadSlice))
        cutter_->processFibsString(slice);
    cutter_->connectionEnded(std::move(handleEnd));
}

void ServerSession::saveRunningMatch()
{
    // Before the offline reset empties the match lines.
    if (parts_.game.state().isPlaying)
        parts_.records.saveDropped();
}

void ServerSession::serverStayedSilent()
{
    const bool loggedIn = awaited_ == Awaited::LoginAnswer;
    awaited_ = Awaited::Nothing;
    const QString host = socket_.remoteHost;
    // As a disconnect: nothing was played or watched yet; the dialog, with what the
    // player typed, comes back for another try.
    parts_.flags.initOutput = true;
    parts_.flags.isOnline = false;
    socket_.close();
    parts_.window.setBusyCursor(false);
    parts_.window.setConnectMenuEnabled(true);
    offerExitAction(ExitAction::Connect);
    parts_.offline.enter();
    parts_.reporter.message(QString::fromLatin1(loggedIn ? kLoginUnanswered : kServerSilent)
                                .arg(host, QString::number(kConnectTicks + 1)));
    if (dialog_) {
        // The password sent was forgotten; a remembered one is filled in again.
        if (loggedIn && dialog_->rememberPassword())
            dialog_->txtPassword()->setText(rememberedPassword());
        setCaption(QLatin1String(kTimedOutCaption));
        dialog_->show();
    }
}

void ServerSession::onSocketClosed()
{
    if (dialog_ && dialog_->isVisible())
        setCaption(QLatin1String(kLoginFailedCaption));
    saveRunningMatch();
    parts_.offline.enter();
    // The first button logs in again at once, as the message says.
    offerExitAction(ExitAction::Connect);
    QCoreApplication::processEvents();
    parts_.reporter.message(QLatin1String(kConnectionLost) + QLatin1Char('\n') + QLatin1String(kInactivityHint));
    unloadLoginDialog();
}

void ServerSession::onSocketError(int, const QString& description)
{
    saveRunningMatch();
    parts_.window.showEmptyBoard();
    parts_.offline.enter();
    offerExitAction(ExitAction::Connect);
    parts_.window.setBusyCursor(false);
    if (description.contains(QLatin1String(kHostNotFound))) {
        parts_.game.showStatus(QLatin1String(kNotOnlineStatus));
        parts_.game.change(MatchChange::StatusBlinks);
    } else {
        parts_.game.showStatus(description + QStringLiteral("\r\n"));
    }
    unloadLoginDialog();
}

void ServerSession::exitButtonPressed()
{
    parts_.flags.isExitClicked = true;
}

void ServerSession::disconnectMenu()
{
    parts_.flags.isExitClicked = true;
    exitButtonClicked();
}

void ServerSession::exitButtonClicked()
{
    if (parts_.game.state().isPlaying) {
        const ExitQuestion& question = kExitQuestions[std::size_t(exitAction_)];
        if (!parts_.reporter.ask(QLatin1String(question.question), QLatin1String(question.title)))
            return;
        parts_.flags.isExitClicked = true;
    }
    if (!parts_.flags.isExitClicked)
        return;
    parts_.flags.isExitClicked = false;
    switch (exitAction_) {
    case ExitAction::Disconnect:
        endSession();
        break;
    case ExitAction::Connect:
        openLoginDialog();
        break;
    case ExitAction::Exit:
        parts_.window.exitProgram();
        break;
    }
}

void ServerSession::offerExitAction(ExitAction action)
{
    exitAction_ = action;
    parts_.window.setExitButtonCaption(QLatin1String(kExitQuestions[std::size_t(action)].caption));
}

void ServerSession::endSession()
{
    parts_.flags.initOutput = true;
    parts_.window.setBusyCursor(false);
    parts_.window.setConnectMenuEnabled(true);
    parts_.game.change(MatchChange::ConnectionEnded);
    writeWatchedGames();
    offerExitAction(ExitAction::Connect);
    unloadLoginDialog();
    cutter_->clear();
    socket_.close(); // also when the dialog was gone already
    parts_.offline.enter();
}

void ServerSession::writeWatchedGames()
{
    const QString logFolder = QDir(parts_.paths.appDataPath).filePath(QLatin1String(kLogFolder));
    const LogWrite result = saveNewWatchedLines(parts_.matchLines, logFolder);
    if (!result.error.isEmpty())
        parts_.terminal.showTerminal(QLatin1String(kWatchedNotSaved) + result.error);
}
