// The order of the program's start and exit as the user meets it: the messages of a
// start that goes wrong, the controls that work once the window has loaded, and what
// the exit has written and closed by each window it hides.
#include "online_fixture.h"
#include "platform/documents_folder.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include "support/engine_options.h"

namespace {

// A start whose stored settings hold a bad value, whose documents folder cannot be made
// and whose program folder lacks the board styles.
struct FailingStart : ::testing::Test {
    QTemporaryDir root;
    MemorySettingsStore store;
    MemorySecretStore secrets;
    RecordingReporter reporter;
    RecordingShellExecutor shell;
    ScriptedChooser chooser;
    ScriptedFontChooser fontChooser;
    QByteArray configHome = qgetenv("XDG_CONFIG_HOME");

    void SetUp() override
    {
        // The user's folders name a documents folder below a file.
        QFile dirs(root.filePath("user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"/dev/null/Documents\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", root.path().toLocal8Bit());
        store.save("brenvoke", "Preferences", "prfGnuPlyHint", "two");
        store.save("brenvoke", "Preferences", "prfFirstTimer", "False");
    }
    void TearDown() override
    {
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
    }
};

TEST_F(FailingStart, TheSettingsReportComesFirstThenTheDocumentsFolderThenTheBoardStyle)
{
    QDir().mkpath(root.filePath("program"));
    ProgramParts parts{store, secrets, reporter, shell, chooser, fontChooser, root.filePath("program"),
                       [this] { return getDocumentsFolder(&reporter); }, ScreenTwips{1280 * 15, 1024 * 15}, 15, 1280,
                       engineOptions(root.filePath("no-gnubg"), 1000, 1000)};
    Program program(std::move(parts));
    EXPECT_FALSE(program.load());
    EXPECT_EQ(reporter.texts(),
              (QStringList{"Error in GetRegsettings Type mismatch in \"prfGnuPlyHint\" (\"two\"), its default is used",
                           "The Appdata folder does not exist",
                           " Oops: Could not find some required files\r\nno board style \"default\" in pics"}));
    QList<Reporter::Icon> icons;
    for (const RecordingReporter::Entry& e : reporter.entries())
        icons << e.icon;
    EXPECT_EQ(icons, (QList<Reporter::Icon>{Reporter::Icon::Exclamation, Reporter::Icon::None, Reporter::Icon::Critical}));
}

using LoadedProgram = ProgramFixture;

// Every control whose menu item or tool button works once the window has loaded,
// offline, by its object name.
TEST_F(LoadedProgram, TheseControlsWorkOnceTheWindowHasLoaded)
{
    QStringList enabled;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto control = Control(i);
        const QAction* item = window().command(control);
        const QToolButton* button = window().button(control);
        if ((item && item->isEnabled()) || (button && button->isEnabled()))
            enabled << QString::fromLatin1(objectNameOf(control));
    }
    EXPECT_EQ(enabled, (QStringList{"mnuConnect",     "mnuNew",       "mnuLoadJFPos", "mnuSaveJF",       "mnuLog2mat",
                                    "mnuMat2log",     "mnuViewSaved", "mnuFull",      "mnuExit",         "mnuWatch",
                                    "mnuListAddBuddy", "mnuRoll",     "mnuResign",    "mnuEditFriends",  "mnuEditKibitz",
                                    "mnuEditShouts",  "mnuEditServer", "mnuEditGag",  "mnuEditBots",     "mnuEditStats",
                                    "mnuPreference",  "mnuPoker",     "mnuGin",       "mnusport",        "mnuVideopoker",
                                    "mnuBlackjack",   "mnuNotes",     "mnuForum",     "mnuContact",      "mnuAbout",
                                    "cmdExit",        "cmdDouble",    "cmdTrophy",    "cmdOpen"}));
}

TEST_F(LoadedProgram, WatchedGamesAreWrittenAtExit)
{
    state().matchLines.watchLog = QStringList{"board:bob:carol:5", "bob moves 8-5 6-5"};
    window().close();
    QFile written(QDir(paths().logFolder()).filePath("watched1.log"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "board:bob:carol:5\r\nbob moves 8-5 6-5\r\n");
}

// Tells of every window that hides, whatever hides it.
struct HiddenWindows : QObject {
    std::function<void(const QString& name)> hidden;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            hidden(watched->objectName());
        return false;
    }
};

// At each window the exit hides, what it has done so far: the watched games written,
// the running match saved as dropped, the settings written, the connection still up.
struct ExitOrder : OnlineProgram {
    QStringList moments;
    std::unique_ptr<FakeFibsServer> server;
    HiddenWindows probe;

    QString logFile(const char* name) { return QDir(program->paths().logFolder()).filePath(name); }
    QString facts()
    {
        QStringList done;
        if (QFile::exists(logFile("watched1.log")))
            done << "watched written";
        if (QFile::exists(logFile("bob.tmp")))
            done << "match saved";
        if (store.contains("brenvoke", "Preferences", "speed"))
            done << "settings written";
        if (program->connection().isConnected())
            done << "connected";
        return done.join(", ");
    }
    // Logged in, playing bob, with a watched game before, bob's chat window and carl's
    // invitation open.
    void playOnline()
    {
        server = std::make_unique<FakeFibsServer>(
            loginScript()
            << FakeFibsServer::send("You're now watching carl.\r\n"
                                    "board:carl:dora:5:1:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:"
                                    "1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0\r\n"
                                    "carl moves 8-5 6-5 .\r\n"
                                    "** Player bob has joined you for a 3 point match.\r\n"
                                    + fibs::boardLine("You", "bob") + "\r\n"
                                    "12 bob good luck\r\n"
                                    "carl wants to play a 5 point match.\r\n"));
        ASSERT_TRUE(server->listen());
        ASSERT_NE(logIn(server->port()), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return program->talk().chats().find("bob") != nullptr; }, 10000))
            << server->failure().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return program->invitations().current() != nullptr; }, 10000));
        ASSERT_TRUE(game().isPlaying);
        moments << "before: " + facts();
        probe.hidden = [this](const QString& name) { moments << name + " hidden: " + facts(); };
        qApp->installEventFilter(&probe);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&probe);
        OnlineProgram::TearDown();
    }
};

// Both roads: by the time the window hides, the connection is closed, the watched game
// and the running match are written; then the settings, and then the lobby's windows
// close, the invitations first.
const QStringList kExitMoments{
    "before: connected",
    "Mainform hidden: watched written, match saved",
    "frmInvite hidden: watched written, match saved, settings written",
    "frmChat hidden: watched written, match saved, settings written",
    "after: watched written, match saved, settings written",
};

TEST_F(ExitOrder, ClosingTheWindowWritesAndClosesInThisOrder)
{
    playOnline();
    if (HasFatalFailure())
        return;
    window().close();
    moments << "after: " + facts();
    EXPECT_EQ(moments, kExitMoments);
}

TEST_F(ExitOrder, ExitFromTheGameMenuGoesTheSameWay)
{
    playOnline();
    if (HasFatalFailure())
        return;
    window().command(Control::Exit)->trigger();
    moments << "after: " + facts();
    EXPECT_EQ(moments, kExitMoments);
}

} // namespace
