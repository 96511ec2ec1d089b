#include "session/server_session.h"

#include "platform/tcp_socket.h"
#include "session/line_cutter.h"
#include "session/login_dialog.h"
#include "session_world.h"
#include "support/qt_print.h"
#include "support/fake_fibs_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Preferences");

struct SessionTest : ::testing::Test, SessionWorld {
    std::unique_ptr<ServerSession> session;
    QStringList captions;

    void SetUp() override { session = std::make_unique<ServerSession>(parts()); }

    QString setting(const QString& key) const { return store.get(kApplicationName, kSection, key); }

    LoginDialog* openDialog()
    {
        session->openLoginDialog();
        LoginDialog* dialog = session->loginDialog();
        if (dialog) {
            QObject::connect(dialog, &QWidget::windowTitleChanged, [this](const QString& t) { captions.append(t); });
        }
        return dialog;
    }

    LoginDialog* connectTo(quint16 port, const QString& user = "alice", const QString& password = "secret")
    {
        return clickConnect(openDialog(), port, user, password);
    }

    LoginDialog* clickConnect(LoginDialog* dialog, quint16 port, const QString& user = "alice",
                              const QString& password = "secret")
    {
        settings.prfPort = port;
        dialog->txtUserName()->setText(user);
        dialog->txtPassword()->setText(password);
        dialog->combo1()->setCurrentText("127.0.0.1");
        dialog->cmdOK()->click();
        return dialog;
    }

    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }
    bool waitForEvent(const QString& event) { return waitFor([&] { return log.events.contains(event); }); }

    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            session->timerTick();
    }
};

TEST_F(SessionTest, LoginDialogRefusesGuestsAndEmptyBoxes)
{
    struct Case {
        const char* user;
        const char* password;
        QStringList messages;
    };
    const Case cases[] = {
        {"guest", "pw", {"Click 'create' button to log in for the first time"}},
        {"Guest", "pw", {"Click 'create' button to log in for the first time"}},
        {"alice", "", {"The username or password box is empty"}},
        {"", "pw", {"The username or password box is empty"}},
        {"GUEST", "pw", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        reporter.clear();
        log.events.clear();
        connectTo(FakeFibsServer::closedPort(), c.user, c.password);
        EXPECT_EQ(reporter.texts(), c.messages);
        EXPECT_TRUE(session->timerRunning()); // started before any test
        EXPECT_EQ(log.events.contains("busy:on"), c.messages.isEmpty());
        session->unloadLoginDialog();
    }
}

TEST_F(SessionTest, DialogCaptionAndHosts)
{
    LoginDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Connect ..");
    EXPECT_EQ(dialog->combo1()->currentText(), "fibs.com");
    EXPECT_EQ(dialog->combo1()->count(), 2);
    EXPECT_EQ(dialog->txtPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog->cmdOK()->text(), "Connect");
    EXPECT_TRUE(dialog->isVisible());
}

// The dialog starts on the host the player last used, which the Game menu names too,
// and a host he connects to becomes the one it starts on next time.
TEST_F(SessionTest, TheDialogStartsOnTheHostLastUsed)
{
    const struct {
        const char* setting;
        const char* shown;
    } cases[] = {{"127.0.0.1", "127.0.0.1"}, {"tigergammon.com", "tigergammon.com"}, {" fibs.example ", "fibs.example"},
                 {"", "fibs.com"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        settings.prfHost = c.setting;
        LoginDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->host(), c.shown);
        EXPECT_EQ(dialog->combo1()->count(), 2);   // both servers stay on offer
        session->unloadLoginDialog();
    }
    settings.prfHost = "fibs.com";
    connectTo(FakeFibsServer::closedPort());
    EXPECT_EQ(settings.prfHost, "127.0.0.1");
    session->unloadLoginDialog();
    EXPECT_EQ(openDialog()->host(), "127.0.0.1");
}

TEST_F(SessionTest, FirstRunOpensTheAccountDialogInstead)
{
    settings.prfFirstTimer = true;
    session->openLoginDialog();
    EXPECT_EQ(session->loginDialog(), nullptr);
    // Only the canned menus are read again: an offline match or replay goes on until a
    // connection is made.
    EXPECT_EQ(log.events, (QStringList{"canned-menus"}));
    AccountDialog* account = session->accountDialog();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->isVisible());
    // Opened again, it is the same dialog.
    account->hide();
    session->openLoginDialog();
    EXPECT_EQ(session->accountDialog(), account);
    EXPECT_TRUE(account->isVisible());
    session->showLoginDialog(); // what the account dialog does once an account exists
    ASSERT_NE(session->loginDialog(), nullptr);
    EXPECT_TRUE(session->loginDialog()->isVisible());
}

TEST_F(SessionTest, CancelAndCreateCloseTheDialog)
{
    openDialog()->cmdCancel()->click();
    EXPECT_EQ(session->loginDialog(), nullptr);
    EXPECT_EQ(ui.exitCaption, "Exit");
    EXPECT_EQ(setting("remember"), "False"); // the unload stored the login data

    EXPECT_EQ(session->accountDialog(), nullptr);
    openDialog()->cmdGuest()->click();
    EXPECT_EQ(session->loginDialog(), nullptr);
    ASSERT_NE(session->accountDialog(), nullptr);
    EXPECT_TRUE(session->accountDialog()->isVisible());
}

TEST_F(SessionTest, RememberedPasswordLivesInTheKeyringOnly)
{
    // Ticked: the keyring takes the password; the settings hold the name and the flag.
    LoginDialog* dialog = connectTo(FakeFibsServer::closedPort(), "alice", "secret");
    dialog->check1()->setChecked(true);
    session->unloadLoginDialog();
    EXPECT_EQ(setting("username"), "alice");
    EXPECT_EQ(setting("remember"), "True");
    EXPECT_EQ(setting("password"), "");
    EXPECT_EQ(secrets.passwords().value("alice"), "secret");

    // The next dialog shows it again.
    dialog = openDialog();
    EXPECT_TRUE(dialog->check1()->isChecked());
    EXPECT_EQ(dialog->txtUserName()->text(), "alice");
    EXPECT_EQ(dialog->txtPassword()->text(), "secret");

    // Unticked: the keyring forgets it, the name stays.
    dialog->check1()->setChecked(false);
    session->unloadLoginDialog();
    EXPECT_EQ(setting("username"), "alice");
    EXPECT_EQ(setting("remember"), "False");
    EXPECT_EQ(setting("password"), "");
    EXPECT_FALSE(secrets.passwords().contains("alice"));
    EXPECT_TRUE(openDialog()->txtPassword()->text().isEmpty());
}

TEST_F(SessionTest, KeyringThatDoesNotAnswer)
{
    store.save(kApplicationName, kSection, "username", "alice");
    store.save(kApplicationName, kSection, "remember", "True");
    secrets.setAvailable(false);
    LoginDialog* dialog = openDialog();
    EXPECT_EQ(reporter.texts(), QStringList{"Password could not be retrieved"});
    EXPECT_TRUE(dialog->txtPassword()->text().isEmpty());
    EXPECT_EQ(dialog->txtUserName()->text(), "alice");
}

TEST_F(SessionTest, CountdownAgainstAServerThatNeverAnswers)
{
    UnansweringListener listener;
    ASSERT_TRUE(listener.ok());
    connectTo(listener.port());
    ASSERT_EQ(connection.socket().state(), TcpSocket::Connecting);
    captions.clear();
    tick(11);
    QStringList expected;
    for (int n = 10; n >= 0; --n)
        expected.append("Connection attempt " + QString::number(n));
    expected.append("Attempt timed out");
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(reporter.texts(), QStringList{"FIBS is not responding, try TigerGammon fibs clone server "});
    EXPECT_EQ(connection.socket().state(), TcpSocket::Closed);
    ASSERT_NE(session->loginDialog(), nullptr); // stays open for another try

    // A second attempt counts from 10 again.
    captions.clear();
    session->loginDialog()->cmdOK()->click();
    tick(1);
    EXPECT_EQ(captions, QStringList{"Connection attempt 10"});
}

TEST_F(SessionTest, UnreachableServerReportsAndGoesOffline)
{
    connectTo(FakeFibsServer::closedPort());
    ASSERT_TRUE(waitForEvent("offline-reset"));
    EXPECT_TRUE(log.events.contains("status:Connection refused\r\n"));
    EXPECT_EQ(session->loginDialog(), nullptr);
    EXPECT_FALSE(flags.isOnline);
    tick(11); // no attempt runs, so no countdown and no time-out
    EXPECT_TRUE(reporter.texts().isEmpty());
}

TEST_F(SessionTest, UnknownHostSaysNotOnline)
{
    // A name lookup would leave this machine, so the socket's report is given directly.
    openDialog();
    emit connection.socket().error(11001, "Host not found");
    EXPECT_TRUE(log.events.contains("status:You are not online.."));
    EXPECT_TRUE(model.isStatusBlinking());
    EXPECT_TRUE(log.events.contains("offline-reset"));
    EXPECT_EQ(session->loginDialog(), nullptr);
}

TEST_F(SessionTest, ServerThatAcceptsButStaysSilentIsLeftAfterTheConnectTime)
{
    FakeFibsServer server;
    ASSERT_TRUE(server.listen());
    LoginDialog* dialog = connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return flags.isOnline; }));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ui.exitCaption, "Disconnect");
    EXPECT_TRUE(log.events.contains("online-mode"));
    captions.clear();
    tick(10);
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_TRUE(reporter.texts().isEmpty());
    EXPECT_EQ(connection.socket().state(), TcpSocket::Connected);
    EXPECT_TRUE(log.of("clock").isEmpty()); // the clock waits for the own-information line

    // No login prompt by the eleventh tick: the player is told, and is offline again
    // with the dialog back, as after the connect's own time-out.
    tick(1);
    EXPECT_EQ(log.of("icon"), (QStringList{"1", "2"})); // the blink on the eleventh tick
    EXPECT_EQ(reporter.texts(),
              QStringList{"The server 127.0.0.1 accepted the connection but did not answer: no login prompt came "
                          "within 11 seconds. You are offline; connect to try again."});
    EXPECT_EQ(connection.socket().state(), TcpSocket::Closed);
    EXPECT_FALSE(flags.isOnline);
    EXPECT_TRUE(log.events.contains("offline-reset"));
    EXPECT_EQ(ui.exitCaption, "Connect");
    ASSERT_EQ(session->loginDialog(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Attempt timed out");
    EXPECT_EQ(dialog->password(), "secret");
    tick(12);
    EXPECT_EQ(reporter.texts().size(), 1);   // said once

    // The dialog is ready for another try.
    dialog->cmdOK()->click();
    EXPECT_EQ(connection.socket().state(), TcpSocket::Connecting);
}

// The session makes the last stage of its text lines over its own login boxes, keeps
// it, and tells it of a new connection before it announces one.
TEST_F(SessionTest, TheSessionMakesItsFilterOverItsLoginBoxesAndTellsItOfEachConnection)
{
    struct TellingFilter : TextLineFilter {
        explicit TellingFilter(QStringList& told) : told_(told) {}
        void processOutput(const ServerLine&) override {}
        void connectionOpened() override { told_ << "filter"; }
        QStringList& told_;
    };
    QStringList told;
    LoginBoxes* boxes = nullptr;
    SessionParts made = parts();
    made.filter = [&](LoginBoxes& login) {
        boxes = &login;
        return std::make_unique<TellingFilter>(told);
    };
    session = std::make_unique<ServerSession>(made);
    EXPECT_EQ(boxes, static_cast<LoginBoxes*>(session.get()));
    QObject::connect(session.get(), &ServerSession::connectionOpened, [&] { told << "announced"; });
    FakeFibsServer server;
    ASSERT_TRUE(server.listen());
    connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return flags.isOnline; }));
    EXPECT_EQ(told, (QStringList{"filter", "announced"}));
}

// Nothing of an offline match reaches the session: opening the login dialog, the
// connection's start and the session's end each ask the game to change, and what the
// game's state shows afterwards is what an online session starts from.
TEST_F(SessionTest, ASessionLeavesNothingOfOfflinePlayInTheGame)
{
    GameState& offline = arrangedState(model); // an offline self-play match against the engine
    offline.isBot = offline.isMatch = offline.selfPlay = offline.isPlaying = offline.isLogging = true;
    offline.AskToDouble = offline.gameInit = offline.gameOver = false;
    const GameState& seen = model.state();
    FakeFibsServer server;
    ASSERT_TRUE(server.listen());

    matchLines.gameLog << "You roll 3 and 1.";

    // A login window closed again, or open, leaves the offline match as it was.
    openDialog()->cmdCancel()->click();
    LoginDialog* dialog = openDialog();
    EXPECT_TRUE(seen.isBot);
    EXPECT_TRUE(seen.isMatch);
    EXPECT_TRUE(seen.isPlaying);
    EXPECT_FALSE(seen.gameOver);
    EXPECT_EQ(matchLines.gameLog, QStringList{"You roll 3 and 1."});
    EXPECT_FALSE(log.events.contains("auto-invites-cleared"));

    clickConnect(dialog, server.port());
    ASSERT_TRUE(waitFor([&] { return flags.isOnline && server.clientConnected(); }));
    // The connection leaves it: its unsaved lines are offered to the window to keep, and
    // nothing of it or of a replay carries over, before the window goes online.
    EXPECT_FALSE(seen.isBot);
    EXPECT_FALSE(seen.isMatch);
    EXPECT_FALSE(seen.isPlaying);
    EXPECT_TRUE(seen.AskToDouble);
    EXPECT_TRUE(seen.gameInit);
    EXPECT_TRUE(seen.gameOver);
    EXPECT_FALSE(seen.selfPlay);
    EXPECT_TRUE(seen.isLogging);
    EXPECT_TRUE(matchLines.gameLog.isEmpty());
    for (const char* step : {"keep-offline-lines", "auto-invites-cleared"}) {
        SCOPED_TRACE(step);
        EXPECT_GE(log.events.indexOf(step), 0);
        EXPECT_LT(log.events.indexOf(step), log.events.indexOf("online-mode"));
    }

    EXPECT_EQ(ui.exitCaption, "Disconnect");
    session->exitButtonPressed();
    session->exitButtonClicked();
    EXPECT_EQ(ui.exitCaption, "Connect");
    EXPECT_FALSE(seen.isLogging);
}

// The connect music plays at the first connection of a run, when the preferences ask
// for it.
TEST_F(SessionTest, ConnectMusicPlaysOncePerRunWhenAskedFor)
{
    struct Case {
        const char* name;
        bool welcome;
        bool playedBefore;
        bool plays;
    };
    const Case cases[] = {
        {"asked for, first connection of the run", true, false, true},
        {"asked for, played already this run", true, true, false},
        {"not asked for", false, false, false},
    };
    const QString music = QDir(programDir.path()).filePath("wavs/ambient.ogg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session = std::make_unique<ServerSession>(parts());
        flags = SessionFlags{};
        flags.welcomeSoundPlayed = c.playedBefore;
        settings.prfSWelcome = c.welcome;
        log.events.clear();
        FakeFibsServer server;
        ASSERT_TRUE(server.listen());
        connectTo(server.port());
        ASSERT_TRUE(waitFor([&] { return flags.isOnline && server.clientConnected(); }));
        EXPECT_EQ(log.of("music"), c.plays ? QStringList{music} : QStringList{});
        EXPECT_EQ(flags.welcomeSoundPlayed, c.welcome || c.playedBefore);
    }
}

// The music the session asks for is the file the build makes, and the media player reads
// it: a name the build never makes would leave every connect silent.
TEST_F(SessionTest, ConnectMusicIsAFileOfTheBuiltProgramFolderThatThePlayerLoads)
{
    const QString builtFolder =
        qEnvironmentVariable("BRENVOKE_PROGRAM_DIR", QStringLiteral(BRENVOKE_BUILD_DATA_DIR));
    if (!QDir(builtFolder).exists("wavs"))
        GTEST_SKIP() << "no sounds in " << builtFolder.toStdString();
    SessionParts withBuiltFolder = parts();
    withBuiltFolder.paths.programDir = builtFolder;
    session = std::make_unique<ServerSession>(std::move(withBuiltFolder));
    settings.prfSWelcome = true;
    FakeFibsServer server;
    ASSERT_TRUE(server.listen());
    connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return flags.isOnline && server.clientConnected(); }));
    const QStringList asked = log.of("music");
    ASSERT_EQ(asked.size(), 1);
    ASSERT_TRUE(QFileInfo(asked.first()).isFile()) << asked.first().toStdString();

    QMediaPlayer player;
    player.setSource(QUrl::fromLocalFile(asked.first()));
    ASSERT_TRUE(waitFor([&] {
        return player.mediaStatus() == QMediaPlayer::LoadedMedia || player.mediaStatus() == QMediaPlayer::InvalidMedia;
    }));
    EXPECT_EQ(player.mediaStatus(), QMediaPlayer::LoadedMedia) << player.errorString().toStdString();
    EXPECT_TRUE(player.hasAudio());
}

struct ConnectedSessionTest : SessionTest {
    FakeFibsServer server;
    void connectToServer()
    {
        ASSERT_TRUE(server.listen());
        connectTo(server.port());
        ASSERT_TRUE(waitFor([&] { return flags.isOnline && server.clientConnected(); }));
        log.events.clear();
    }
};

struct ExitQuestionCase {
    const char* caption;
    const char* question;
    const char* title;
};

// The button's question while a match is played; declined, the button does nothing.
void expectDeclinedQuestion(ServerSession& session, FakeUi& ui, RecordingReporter& reporter,
                            const ExitQuestionCase& c)
{
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(ui.exitCaption, c.caption);
    reporter.clear();
    reporter.queueAnswer(false);
    session.exitButtonClicked();
    ASSERT_EQ(reporter.entries().size(), 1);
    EXPECT_EQ(reporter.entries().at(0).text, c.question);
    EXPECT_EQ(reporter.entries().at(0).title, c.title);
}

TEST_F(SessionTest, ConnectAndExitAskWhilePlaying)
{
    game.isPlaying = true;
    expectDeclinedQuestion(*session, ui, reporter,
                           {"Connect", "Do you want to end this game and connect?", "Confirming Connect"});
    EXPECT_EQ(session->loginDialog(), nullptr);

    openDialog()->cmdCancel()->click();
    game.isPlaying = true;
    expectDeclinedQuestion(*session, ui, reporter, {"Exit", "Do you really want to exit?", "Confirming"});
    EXPECT_FALSE(log.events.contains("exit-program"));
}

TEST_F(ConnectedSessionTest, DisconnectAsksWhilePlaying)
{
    connectToServer();
    game.isPlaying = true;
    expectDeclinedQuestion(*session, ui, reporter,
                           {"Disconnect", "Do you want to Disconnect?", "Confirming Disconnect"});
    EXPECT_EQ(connection.socket().state(), TcpSocket::Connected);

    reporter.queueAnswer(true);
    session->exitButtonClicked();
    EXPECT_EQ(ui.exitCaption, "Connect");
    EXPECT_TRUE(log.events.contains("offline-reset"));
    EXPECT_FALSE(log.events.contains("save-dropped")); // a chosen disconnect leaves the rescue to the reset
    EXPECT_TRUE(waitFor([&] { return server.clientDisconnected(); }));
    EXPECT_TRUE(server.received().isEmpty()); // nothing is sent on the way out
}

TEST_F(ConnectedSessionTest, DisconnectButtonActsOnlyAfterAMousePress)
{
    connectToServer();
    EXPECT_EQ(ui.exitCaption, "Disconnect");
    session->exitButtonClicked(); // from the keyboard
    EXPECT_EQ(connection.socket().state(), TcpSocket::Connected);
    EXPECT_TRUE(reporter.texts().isEmpty());
    session->exitButtonPressed();
    session->exitButtonClicked();
    EXPECT_EQ(connection.socket().state(), TcpSocket::Closed);
    EXPECT_FALSE(flags.isExitClicked);
}

TEST_F(SessionTest, TheExitCaptionEndsTheProgramAskingFirstWhilePlaying)
{
    openDialog()->cmdCancel()->click(); // the login was put off: the button offers to exit
    EXPECT_EQ(ui.exitCaption, "Exit");
    session->exitButtonClicked(); // from the keyboard: nothing, as with the other captions
    EXPECT_FALSE(log.events.contains("exit-program"));
    session->exitButtonPressed();
    session->exitButtonClicked();
    EXPECT_TRUE(log.events.contains("exit-program"));
    EXPECT_TRUE(reporter.entries().isEmpty());
    EXPECT_FALSE(flags.isExitClicked); // so the unload still writes the watched games

    log.events.clear();
    game.isPlaying = true;
    reporter.queueAnswer(false);
    session->exitButtonClicked();
    ASSERT_EQ(reporter.entries().size(), 1);
    EXPECT_EQ(reporter.entries().at(0).text, "Do you really want to exit?");
    EXPECT_FALSE(log.events.contains("exit-program"));
    reporter.queueAnswer(true);
    session->exitButtonClicked();
    EXPECT_TRUE(log.events.contains("exit-program"));
}

TEST_F(SessionTest, ServerClosingSavesTheMatchBeforeTheReset)
{
    FakeFibsServer server({FakeFibsServer::expect("board "), FakeFibsServer::close()});
    ASSERT_TRUE(server.listen());
    connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return flags.isOnline; }));
    game.isPlaying = true;
    log.events.clear();
    ASSERT_TRUE(connection.sendLine("board "));
    ASSERT_TRUE(waitForEvent("offline-reset"));
    EXPECT_EQ(log.events.filter(QRegularExpression("^(save-dropped|offline-reset)$")),
              (QStringList{"save-dropped", "offline-reset"}));
    EXPECT_EQ(reporter.texts(),
              QStringList{"The connection to FIBS has been lost. Press Connect (or F9) to log in again.\n"
                          "To prevent inactivity drops, watch a game, shout or send whois commands to the server "});
    EXPECT_EQ(session->loginDialog(), nullptr);
    // As the message says, the first button logs in again.
    EXPECT_EQ(ui.exitCaption, "Connect");
    game.isPlaying = false;
    session->exitButtonPressed();
    session->exitButtonClicked();
    ASSERT_NE(session->loginDialog(), nullptr);
    EXPECT_TRUE(session->loginDialog()->isVisible());
    EXPECT_EQ(setting("username"), "alice"); // the unload stored the login data
}

// The server's last text lacks its line end; closing the connection ends that line,
// which is handed on before the return to the offline state.
TEST_F(SessionTest, TheServersLastTextIsHandedOnWhenItCloses)
{
    FakeFibsServer server({FakeFibsServer::send("1 alice 1765812000 here\r\nToo many users, try again"),
                           FakeFibsServer::close()});
    ASSERT_TRUE(server.listen());
    connectTo(server.port());
    ASSERT_TRUE(waitForEvent("offline-reset"));
    EXPECT_EQ(log.events.filter(QRegularExpression("^(terminal:Too.*|offline-reset)$")),
              (QStringList{"terminal:Too many users, try again", "offline-reset"}));
}

// The end of the connection can arrive while a line is being handed on (here during
// the who queries' wait); it is handled after the lines the server sent before it.
TEST_F(SessionTest, TheEndOfTheConnectionFollowsTheLinesSentBeforeIt)
{
    FakeFibsServer server({FakeFibsServer::send("6\r\n"), FakeFibsServer::pause(100),
                           FakeFibsServer::send("bob logs out.\r\nlast words"), FakeFibsServer::close()});
    ASSERT_TRUE(server.listen());
    delay.duringNextWait = [&] { EXPECT_TRUE(QTest::qWaitFor([&] { return !connection.isConnected(); }, 5000)); };
    connectTo(server.port());
    ASSERT_TRUE(waitForEvent("offline-reset"));
    EXPECT_EQ(log.events.filter(QRegularExpression("^(terminal:(bob|last).*|offline-reset)$")),
              (QStringList{"terminal:bob logs out.", "terminal:last words", "offline-reset"}));
}

// What the probe saw of the received text while the server sent: the most that waited
// unread in the socket and in the line cutter, the longest held tail, and the turns of
// the event loop while text was on its way.
struct ReadProbe {
    qint64 mostUnread = 0;
    qsizetype mostBacklog = 0;
    qsizetype longestTail = 0;
    int turnsDuring = 0;
    QTimer timer;

    void start(TcpSocket& socket, LineCutter& cutter, const std::function<bool()>& underway)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, &socket, &cutter, underway] {
            mostUnread = std::max(mostUnread, socket.bytesWaiting());
            mostBacklog = std::max(mostBacklog, cutter.backlog());
            longestTail = std::max(longestTail, cutter.heldTail().size());
            turnsDuring += underway();
        });
        timer.start(0);
    }
};

// A server that sends on and on without a line end: the text is read in slices, the
// event loop running between them, so what waits unread stays bounded; the text up to
// the cap goes on as one line, told once, and the next line is whole.
TEST_F(SessionTest, TextWithoutALineEndIsReadInBoundedSlicesWhileTheEventLoopRuns)
{
    constexpr qsizetype kFlood = 8 * 1024 * 1024;
    FakeFibsServer server({FakeFibsServer::send(QByteArray(kFlood, 'x') + "\r\nafter\r\n")});
    ASSERT_TRUE(server.listen());
    ReadProbe probe;
    bool seenText = false;
    probe.start(connection.socket(), session->cutter(), [&] {
        seenText = seenText || !session->cutter().heldTail().isEmpty();
        return seenText && !log.events.contains("terminal:after");
    });
    connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return log.events.contains("terminal:after"); }));

    const QStringList shown = log.of("terminal");
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0), QString(LineCutter::kMaxLineLength, QLatin1Char('x')));
    EXPECT_TRUE(shown.at(1).startsWith("A line from the server was longer than 65536 characters"));
    EXPECT_EQ(shown.at(2), "after");
    EXPECT_LE(probe.mostUnread, TcpSocket::kReadBufferBytes);
    EXPECT_LE(probe.mostBacklog, ServerSession::kReadAhead + ServerSession::kReadSlice);
    EXPECT_LE(probe.longestTail, LineCutter::kMaxLineLength);
    // Eight megabytes in slices: many turns of the event loop while they came.
    EXPECT_GT(probe.turnsDuring, 10);
}

// A burst of lines in one write reaches the filter whole, in order and each once,
// while the event loop runs between its slices and turns.
TEST_F(SessionTest, ABurstReachesTheFilterWholeAndInOrderWhileTheEventLoopRuns)
{
    constexpr int kLines = 20000;
    QByteArray burst;
    QStringList expected;
    for (int i = 0; i < kLines; ++i) {
        expected << QStringLiteral("line %1 of the burst").arg(i);
        burst += expected.back().toLatin1() + "\r\n";
    }
    FakeFibsServer server({FakeFibsServer::send(burst)});
    ASSERT_TRUE(server.listen());
    ReadProbe probe;
    probe.start(connection.socket(), session->cutter(), [&] {
        const qsizetype shown = log.of("terminal").size();
        return shown > 0 && shown < kLines;
    });
    connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return log.of("terminal").size() >= kLines; }));
    QTest::qWait(20);
    EXPECT_EQ(log.of("terminal"), expected);
    EXPECT_GT(probe.turnsDuring, 0);
    EXPECT_LE(probe.mostUnread, TcpSocket::kReadBufferBytes);
}

// The player's disconnect ends the connection with the lines the server sent and the
// client had not handed on yet: none reaches the filter after the offline reset.
TEST_F(SessionTest, ADisconnectDropsTheLinesNotHandedOnYet)
{
    struct SlowFilter : TextLineFilter {
        explicit SlowFilter(ServerPaneUi& pane) : pane_(pane) {}
        void processOutput(const ServerLine& line) override
        {
            QThread::msleep(1);
            pane_.showTerminal(line.text());
        }
        ServerPaneUi& pane_;
    } slow{terminal};
    session = std::make_unique<ServerSession>(parts(slow));
    QByteArray burst;
    for (int i = 0; i < 2000; ++i)
        burst += "line " + QByteArray::number(i) + "\r\n";
    FakeFibsServer server({FakeFibsServer::send(burst)});
    ASSERT_TRUE(server.listen());
    connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return !log.of("terminal").isEmpty(); }));
    ASSERT_FALSE(session->cutter().idle());
    session->disconnectMenu();
    ASSERT_TRUE(log.events.contains("offline-reset"));
    QTest::qWait(100);
    EXPECT_TRUE(session->cutter().idle());
    const QStringList afterReset = log.events.mid(log.events.indexOf("offline-reset"));
    EXPECT_TRUE(afterReset.filter(QRegularExpression("^terminal:")).isEmpty()) << afterReset.join('|').toStdString();
    const QStringList shown = log.of("terminal");
    EXPECT_LT(shown.size(), 2000);
    for (int i = 0; i < shown.size(); ++i)
        ASSERT_EQ(shown.at(i), QStringLiteral("line %1").arg(i));
}

TEST_F(SessionTest, SocketErrorSavesTheMatchBeforeTheReset)
{
    LoginDialog* dialog = openDialog();
    game.isPlaying = true; // an offline match the connect command did not end
    clickConnect(dialog, FakeFibsServer::closedPort());
    ASSERT_TRUE(waitForEvent("offline-reset"));
    EXPECT_EQ(log.events.filter(QRegularExpression("^(save-dropped|empty-board|offline-reset)$")),
              (QStringList{"save-dropped", "empty-board", "offline-reset"}));
}

// The ready toggle of every room: once, then not again until the output filter has
// read the server's answer; nothing while not connected.
TEST_F(SessionTest, ReadyToggleGoesOnceUntilTheServerAnswers)
{
    FakeFibsServer server({FakeFibsServer::expect("toggle ready "), FakeFibsServer::expect("toggle ready ")});
    ASSERT_TRUE(server.listen());
    connection.toggleReady();
    EXPECT_FALSE(flags.readyToggleAwaited);
    connectTo(server.port());
    ASSERT_TRUE(waitFor([&] { return flags.isOnline && server.clientConnected(); }));
    connection.toggleReady();
    connection.toggleReady();
    EXPECT_TRUE(flags.readyToggleAwaited);
    flags.readyToggleAwaited = false; // as the filter does at "** You're now ready ..."
    connection.toggleReady();
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    EXPECT_EQ(server.received(), "toggle ready \r\ntoggle ready \r\n");
}

TEST_F(ConnectedSessionTest, WatchedGamesFilesHoldOnlyNewLines)
{
    const QString logFolder = dataDir.filePath("log");
    QDir().mkpath(logFolder);
    QFile taken(logFolder + "/watched1.log");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("older run\r\n");
    taken.close();

    connectToServer();
    matchLines.watchLog = QStringList{"carl moves 24-18 .", "dora rolls 3 and 1."};
    session->exitButtonPressed();
    session->exitButtonClicked();
    auto read = [&](const QString& name) {
        QFile f(logFolder + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    };
    EXPECT_EQ(read("watched2.log"), "carl moves 24-18 .\r\ndora rolls 3 and 1.\r\n");
    EXPECT_EQ(matchLines.watchLog.size(), 2); // the lines stay for the end of the program

    matchLines.watchLog.append("carl wins the 1 point match 1-0 .");
    session->writeWatchedGames();
    EXPECT_EQ(read("watched3.log"), "carl wins the 1 point match 1-0 .\r\n");
    session->writeWatchedGames(); // nothing new, no file
    EXPECT_FALSE(QFile::exists(logFolder + "/watched4.log"));
    EXPECT_EQ(read("watched1.log"), "older run\r\n");
}

} // namespace
