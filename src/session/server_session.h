#pragma once
// The program's session with the game server: the login dialog, the connect and
// disconnect commands, the one-second connection timer, and the socket's four events.
// Received text goes through the line cutter to the line dispatcher. The socket is the
// connection's, which every room, the session's own parts included, sends through.
#include "game/match.h"
#include "session/account_dialog.h"
#include "session/line_dispatcher.h"
#include "session/login_boxes.h"
#include "session/text_line_filter.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class LineCutter;
class LoginDialog;
class MusicPlayer;
class OfflineReset;
class TcpAccountLink;
class Records;
class Reporter;
class ServerConnection;
class SecretStore;
class SettingsStore;
class TcpSocket;

struct SessionParts {
    ServerConnection& connection;   // the socket this session opens, reads and closes
    Match& game;            // the game's door: its state, status line and the changes a session asks for
    SessionFlags& flags;
    MatchLines& matchLines;
    // Read by the session; the account dialog marks the first run done.
    Settings& settings;
    SessionPaths paths;
    SessionUi& window;
    OfflineReset& offline;  // run when the connection ends or never comes up
    QWidget& owner;         // the login and account dialogs belong to it; the login dialog is placed over it
    Lobby& lobby;
    ServerPaneUi& terminal;
    Reporter& reporter;
    SettingsStore& store;       // "username" and "remember"
    SecretStore& secrets;       // the remembered password, never in the settings
    Records& records;
    WavPlayer& sounds;
    MusicPlayer& music;     // the connect music
    EventDelay& delay;
    // Makes the last stage of the text lines the dispatcher does not take itself, over
    // the session's login boxes; the session keeps it as long as it lives.
    std::function<std::unique_ptr<TextLineFilter>(LoginBoxes& login)> filter;
};

class ServerSession : public QObject, public LoginBoxes, public LoginOpener {
    Q_OBJECT
public:
    explicit ServerSession(SessionParts parts, QObject* parent = nullptr);
    ~ServerSession() override;

    // The entry for server-style text of offline play, invitations and the replay.
    LineInput& lines();
    LineCutter& cutter() { return *cutter_; }
    // The login dialog while it is loaded, else null.
    LoginDialog* loginDialog() const { return dialog_; }
    // The account dialog once a first run or the login dialog's Create opened it, else null.
    AccountDialog* accountDialog() const { return account_; }

    // Game menu "Play Online" (and the Connect button): the dialog, or on a first run
    // the account dialog.
    void openLoginDialog();
    // The login dialog loaded afresh (closing any connection) and shown; the account
    // dialog opens it this way once the user has an account.
    void showLoginDialog() override;
    // The Connect/Disconnect/Exit button: a mouse press on it, then its click.
    void exitButtonPressed();
    void exitButtonClicked();
    // Game menu "Disconnect".
    void disconnectMenu();
    // Closes the dialog and so the connection, storing the login data.
    void unloadLoginDialog();
    // The watched games not yet in a file go into a new one.
    void writeWatchedGames();

    // The login dialog's boxes and caption for the automatic login; empty while it is
    // not loaded.
    QString userNameBox() const override;
    QString passwordBox() const override;
    QString sessionUserName() const override;
    void setCaption(const QString& caption) override;
    void loginPromptCame() override { awaited_ = Awaited::Nothing; }
    void passwordSent() override;

    // Received text is read in slices of kReadSlice characters, the event loop running
    // between them, and not at all while kReadAhead of it still wait in the line cutter.
    static constexpr qint64 kReadSlice = 64 * 1024;
    static constexpr qsizetype kReadAhead = 256 * 1024;

    // One tick of the one-second timer; public so tests can step it.
    void timerTick();
    bool timerRunning() const { return timer2_.isActive(); }

signals:
    // A new server connection is open (its login prompt may be answered once); the
    // filter has been told.
    void connectionOpened();

private:
    void loadLoginDialog();
    // Stores the session's password in the keyring, telling the player when it refuses.
    void rememberPassword();
    void forgetPassword();
    // The account creation dialog, for a user without a server account; made once.
    void openAccountDialog();
    void onConnectClicked();
    void onSocketConnected();
    // The connection is up: the offline match, its lines and a replay end here.
    void leaveOfflinePlay();
    // A slice of what the socket holds goes to the line cutter; the rest follows in the
    // event loop's next turns.
    void readReceived();
    void readOn();
    // The connection ended: handleEnd runs once the text received before the end is
    // handed on.
    void afterItsText(std::function<void()> handleEnd);
    void onSocketClosed();
    void onSocketError(int number, const QString& description);
    // Connected, and no login prompt, or no answer to the login line, within the
    // connect time: offline again.
    void serverStayedSilent();
    // The remembered password of the session's user from the keyring, or empty.
    QString rememberedPassword();
    void endSession();
    void saveRunningMatch();
    // What cmdExit does next; the session alone sets it, and its caption follows.
    enum class ExitAction { Disconnect, Connect, Exit };   // the rows of the caption table
    void offerExitAction(ExitAction action);

    SessionParts parts_;
    TcpSocket& socket_;
    std::unique_ptr<TextLineFilter> filter_;   // before the dispatcher, which hands it lines
    std::unique_ptr<LineDispatcher> dispatcher_;
    // The server's lines on their way from the cutter to the dispatcher: the first
    // after the login line is the server's answer to it.
    std::unique_ptr<LineInput> heardLines_;
    std::unique_ptr<LineCutter> cutter_;
    QPointer<LoginDialog> dialog_;
    // The account dialog's own connection; it outlives the dialog.
    std::unique_ptr<TcpAccountLink> accountLink_;
    QPointer<AccountDialog> account_;
    QTimer timer2_;
    QTimer readOn_;   // the next slice of received text
    int activityTicks_ = 0;
    int connectAttempts_ = 0;
    // What the connected session waits for from the server, and the ticks it waited.
    enum class Awaited { Nothing, Prompt, LoginAnswer };
    Awaited awaited_ = Awaited::Nothing;
    int silentTicks_ = 0;
    ExitAction exitAction_ = ExitAction::Connect;   // the main window starts it as "Connect"
};
