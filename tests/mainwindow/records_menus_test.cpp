// The match records in the running program: the Game menu's conversion, position and
// replay commands with their shortcuts, the replay buttons and game list, and the
// Jellyfish file of every saved log.
#include "program_fixture.h"
#include "mainwindow/record_files.h"
#include "listening_server.h"
#include "found_by_name.h"
#include "support/file_size_limit.h"
#include "dialogs/away_dialog.h"
#include "dialogs/progress_window.h"
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

namespace {

// Each test gets the program with a data folder of its own; the helpers below write into its log
// subfolder, and the menu and button helpers find widgets by object name in the main window.
struct RecordsMenus : ProgramFixture {
    QString dataFolder() { return paths().dataFolder; }
    // Writes the lines joined by CR LF with a CR LF after the last, as Latin-1: {"a", "b"} becomes
    // "a\r\nb\r\n". An empty list still writes the two bytes "\r\n", so a truly empty file needs a
    // resize afterwards. Missing folders on the way are made first.
    QString writeLog(const QString& name, const QStringList& lines)
    {
        const QString path = QDir(dataFolder()).filePath("log/" + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((lines.join("\r\n") + "\r\n").toLatin1());
        return path;
    }
    // 5000 random bytes in the log folder: a file that is no log at all.
    QString writeNoise(const QString& name, quint32 seed)
    {
        // bounded(256) gives each byte a value from 0 to 255, and the fixed seed makes the same
        // bytes on every run, so a failure can be repeated.
        QByteArray noise(5000, '\0');
        QRandomGenerator random(seed);
        for (char& byte : noise)
            byte = char(random.bounded(256));
        const QString path = QDir(dataFolder()).filePath("log/" + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(noise);
        return path;
    }
    // Triggering the action runs the command as the menu item or its shortcut would, without
    // opening any menu.
    void trigger(const char* name) { foundByName<QAction>(window(), name)->trigger(); }
    QToolButton* button(const char* name) { return foundByName<QToolButton>(window(), name); }
};

// The two placeholders take the scores, so the same board line can stand for the first and the
// second game of a log.
QString board(int score1, int score2)
{
    return QStringLiteral("board:You:alice:3:%1:%2:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:6:2:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0")
        .arg(score1)
        .arg(score2);
}

// Two games: the first ends when the user gives up a double, and the second's boards carry 1 as
// the first score. The replay tests rely on that to get two distinct entries in the game list.
const QStringList kLog{"** Player alice has joined you for a 3 point match.", "Starting a new game with alice.",
                       "You rolled 3, alice rolled 5", "alice makes the first move.", board(0, 0),
                       "alice moves 17-22 19-22 .", board(0, 0), "You roll 6 and 2.", "You move 13-11 24-18 ",
                       board(0, 0), "alice doubles. Type 'accept' or 'reject'.", "You give up. alice wins 1 point.",
                       "score in 3 point match: alice-1 You-0", "Starting a new game with alice.", board(1, 0),
                       "You roll 5 and 2.", board(1, 0)};

} // namespace

TEST_F(RecordsMenus, TheCommandsHaveTheirCaptionsAndShortcuts)
{
    // An empty QKeySequence in a case means the command must have no shortcut at all.
    struct Case {
        const char* name;
        const char* caption;
        QKeySequence keys;
    } cases[] = {
        {"mnuLog2mat", "Convert dravik.log to Jellyfish.mat", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"mnuSaveJF", "Save position as Jellyfish.pos", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {"mnuLoadJFPos", "Open Jellyfish.pos file", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"mnuViewSaved", "Open dravik game log file", QKeySequence()},
        {"mnuMat2log", "Convert Jellyfish.mat to dravik.log", QKeySequence()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* action = foundByName<QAction>(window(), c.name);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->text(), c.caption);
        EXPECT_EQ(action->shortcut(), c.keys);
        // All five commands are enabled at start, before any log or position is open.
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(button("cmdOpen")->toolTip(), "Open a saved log file.");
    EXPECT_TRUE(button("cmdOpen")->isEnabled());
    // The replay buttons stay disabled until a log has been opened for replay.
    for (const char* name : {"cmdStep", "cmdAuto", "cmdBack"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    trigger("mnuMat2log");
    EXPECT_EQ(reporter.texts(), QStringList{"coming soon.."});
}

TEST_F(RecordsMenus, ConvertingAPickedLogWritesItsMatchFile)
{
    const QString log = writeLog("202603041706_alice.log", kLog);
    // The chooser hands out queued answers in order, one per file dialog; a dialog with nothing
    // queued counts as cancelled.
    chooser.answers << log;
    // Asking whether the progress window shows never makes one.
    EXPECT_FALSE(program->sessionWiring().ui().progressWindowVisible());
    EXPECT_FALSE(program->recordWindows().progressWindow());
    trigger("mnuLog2mat");
    ProgressWindow* progress = program->recordWindows().progressWindow();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    // The bar is already at its full width when the window first shows.
    EXPECT_EQ(progress->barWidth(), progress->fullBarWidth());
    EXPECT_TRUE(program->sessionWiring().ui().progressWindowVisible());
    // The window closes on its own once the conversion ends, which happens in the event loop:
    // events are processed in slices of at most 20 ms for up to 2 seconds.
    QElapsedTimer waited;
    waited.start();
    while (progress->isVisible() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(progress->isVisible());
    ASSERT_EQ(chooser.asked.size(), 1);
    EXPECT_EQ(chooser.asked[0].title, "Convert log to JF.mat");
    // The dialog starts in the log subfolder of the data folder.
    EXPECT_EQ(chooser.asked[0].folder, QDir(dataFolder()).filePath("log"));
    EXPECT_EQ(chooser.asked[0].fileName, "select a log file");
    EXPECT_EQ(chooser.asked[0].filter, "Log Files (*.log)|*.log");
    // The match file takes the log's base name, with the .mat suffix, in the jf_mat subfolder.
    EXPECT_TRUE(QFile::exists(QDir(dataFolder()).filePath("jf_mat/202603041706_alice.mat")));
    EXPECT_EQ(window().label(WindowLabel::Status)->text(), "brenvoke.log and JF.mat files saved..");
    EXPECT_TRUE(reporter.texts().isEmpty()) << reporter.texts().join("|").toStdString();

    // Cancelled: nothing; an empty file: said so.
    trigger("mnuLog2mat");
    // The queued answer is for the second trigger below; the first one, with nothing queued, is a
    // cancel and must report nothing.
    chooser.answers << writeLog("empty.log", {});
    // Truncating to zero removes the "\r\n" that writeLog always writes, so the file is really
    // empty.
    QFile(QDir(dataFolder()).filePath("log/empty.log")).resize(0);
    trigger("mnuLog2mat");
    EXPECT_EQ(reporter.texts(), QStringList{"That file is empty"});
    // While online the command refuses at once, and the flag is set back to false right after the
    // check.
    state().session.isOnline = true;
    trigger("mnuLog2mat");
    EXPECT_EQ(reporter.texts().last(), "Can't convert while online");
    state().session.isOnline = false;
}

TEST_F(RecordsMenus, AFileThatIsNoLogIsRefusedAndWritesNothing)
{
    const QString path = writeNoise("noise.log", 20261216);
    chooser.answers << path;

    trigger("mnuLog2mat");

    // The refusal names the file with native separators and gives the parser's reason.
    EXPECT_EQ(reporter.texts(), QStringList{"Cannot convert the log " + QDir::toNativeSeparators(path)
                                            + " to a Jellyfish match file: this is not a match log: no line starts a match"});
    EXPECT_FALSE(QFile::exists(QDir(dataFolder()).filePath("jf_mat/noise.mat")));
    // A refused log must not leave the success text in the status bar.
    EXPECT_NE(window().label(WindowLabel::Status)->text(), "brenvoke.log and JF.mat files saved..");
}

TEST_F(RecordsMenus, ASavedLogGetsItsMatchFile)
{
    // An automatic save takes its lines from the match log in the state and its name from the
    // session's file name.
    state().matchLines.gameLog = kLog;
    state().session.initFileName = "alice";
    program->records().saveAuto();
    const QStringList mats = QDir(QDir(dataFolder()).filePath("jf_mat")).entryList({"*.mat"});
    ASSERT_EQ(mats.size(), 1);
    // Only the end of the name is checked; the part before the underscore is not fixed by this
    // test.
    EXPECT_TRUE(mats[0].endsWith("_alice.mat")) << mats[0].toStdString();
}

TEST_F(RecordsMenus, ReplayShowsTheGamesAndStepsToTheEnd)
{
    chooser.answers << writeLog("two_games.log", kLog);
    button("cmdOpen")->click();
    ASSERT_EQ(chooser.asked.size(), 1);
    // Opening for replay uses its own dialog title and offers the name "session".
    EXPECT_EQ(chooser.asked[0].title, "Play back saved FIBs log file");
    EXPECT_EQ(chooser.asked[0].fileName, "session");
    auto* games = window().findChild<QListWidget*>("List1");
    ASSERT_TRUE(games);
    ASSERT_EQ(games->count(), 2);
    EXPECT_EQ(games->item(0)->text(), "You(0)  alice(0)");
    EXPECT_EQ(games->item(1)->text(), "You(1)  alice(0)");
    EXPECT_TRUE(games->isVisible());
    EXPECT_TRUE(button("cmdStep")->isEnabled());
    // The first board is on screen: black's two back checkers on point 24.
    EXPECT_EQ(blackOn(24), 2);
    EXPECT_FALSE(game().isPlaying);
    // At most ten steps, stopping early once Step turns disabled, so a replay that never reaches
    // its end cannot hold the test.
    for (int i = 0; i < 10 && button("cmdStep")->isEnabled(); ++i)
        button("cmdStep")->click();
    // Reaching the end is reported once, and then Step turns off.
    EXPECT_EQ(reporter.texts(), QStringList{"End of file"});
    EXPECT_FALSE(button("cmdStep")->isEnabled());
    EXPECT_EQ(games->count(), 2);
    // Replaying fills neither the game log nor the match lines of the state.
    EXPECT_TRUE(state().matchLines.gameLog.isEmpty());
}

struct RecordsAtStart : RecordsMenus {
    // With startup left unfinished the test can place files before finishStartup runs, as a
    // program killed mid-conversion would have left them.
    RecordsAtStart() { finishesStartup = false; }
};

// Killed between the save of a log and the end of its conversion, the program left the
// log and its mark; the next start, after its first paint, writes the match file.
TEST_F(RecordsAtStart, ALogWhoseConversionWasCutOffGetsItsMatchFile)
{
    const QString log = writeLog("202603041706_alice.log", kLog);
    // The mark is a file named after the log plus ".due"; its content is never checked here.
    writeLog("202603041706_alice.log.due", {});
    const QString mat = QDir(dataFolder()).filePath("jf_mat/202603041706_alice.mat");
    ASSERT_FALSE(QFile::exists(mat));

    program->finishStartup();

    QElapsedTimer waited;
    waited.start();
    // The conversion runs after the first paint, so the test polls for the match file for up to 10
    // seconds.
    while (!QFile::exists(mat) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(QFile::exists(mat));
    // The mark goes once the match file is written, so a later start does not convert the log
    // again.
    EXPECT_FALSE(QFile::exists(log + ".due"));
    EXPECT_TRUE(reporter.texts().isEmpty()) << reporter.texts().join("|").toStdString();
}

TEST_F(RecordsMenus, OpeningALogDuringAMatchAsksBeforeItEndsTheMatch)
{
    const QString path = writeLog("two_games.log", kLog);
    const QString asked =
        "A match is being played. It ends if you go on (its lines are kept in oops.log). Go on?";
    // A match in progress is faked by the playing flag and one line of match log.
    game().isPlaying = true;
    state().matchLines.gameLog = QStringList{"You roll 6 and 2."};
    // "No": the match goes on as it was.
    chooser.answers << path;
    button("cmdOpen")->click();
    EXPECT_EQ(reporter.texts(), QStringList{asked});
    EXPECT_TRUE(game().isPlaying);
    EXPECT_EQ(state().matchLines.gameLog, QStringList{"You roll 6 and 2."});
    EXPECT_FALSE(window().findChild<QListWidget*>("List1")->isVisible());
    // "Yes": the match's lines go to oops.log and the replay starts.
    reporter.clear();
    // The queued yes answers the next question, so this time the match ends.
    reporter.queueAnswer(true);
    chooser.answers << path;
    button("cmdOpen")->click();
    EXPECT_EQ(reporter.texts(), (QStringList{asked, "oops.log file contains lost game data"}));
    QFile oops(QDir(dataFolder()).filePath("log/oops.log"));
    ASSERT_TRUE(oops.open(QIODevice::ReadOnly));
    // Only the end is checked: the kept lines come after whatever oops.log holds before them, each
    // ended with CR LF.
    EXPECT_TRUE(oops.readAll().endsWith("\r\nYou roll 6 and 2.\r\n"));
    EXPECT_TRUE(state().matchLines.gameLog.isEmpty());
    EXPECT_FALSE(game().isPlaying);
    EXPECT_EQ(window().findChild<QListWidget*>("List1")->count(), 2);
    // No match, no question.
    reporter.clear();
    chooser.answers << path;
    button("cmdOpen")->click();
    EXPECT_EQ(reporter.texts(), QStringList{});
}

// The disk refuses oops.log: the match is not left, and the player is told why.
TEST_F(RecordsMenus, ALeftMatchWhoseLinesTheDiskRefusesGoesOn)
{
    const QString path = writeLog("two_games.log", kLog);
    game().isPlaying = true;
    state().matchLines.gameLog = QStringList{"You roll 6 and 2."};
    reporter.queueAnswer(true);
    chooser.answers << path;
    {
        // The size limit of zero bytes holds only inside the braces, so writing oops.log fails
        // there while the assertions below run with the limit gone.
        FileSizeLimit full(0);
        button("cmdOpen")->click();
    }
    // Two texts: the question, then the reason the match goes on.
    ASSERT_EQ(reporter.texts().size(), 2);
    EXPECT_TRUE(reporter.texts()[1].startsWith("The match goes on: its lines could not be kept in oops.log: Cannot save "))
        << reporter.texts()[1].toStdString();
    EXPECT_TRUE(game().isPlaying);
    EXPECT_EQ(state().matchLines.gameLog, QStringList{"You roll 6 and 2."});
    EXPECT_FALSE(window().findChild<QListWidget*>("List1")->isVisible());
}

// A running replay waits after each roll on its own timer, not inside the board: the
// menus open, and a second press on Auto stops the run.
TEST_F(RecordsMenus, WhileAutoRunsTheMenusAnswerAndASecondAutoStopsIt)
{
    // A 60-second delay guarantees the replay is still waiting when the menu is tried below.
    state().settings.prfDelay = 60;   // seconds after each roll: longer than the test
    chooser.answers << writeLog("two_games.log", kLog);
    button("cmdOpen")->click();
    const LogReplay& replay = program->recordFiles().replay();
    QToolButton* autoPlay = button("cmdAuto");
    // A real mouse click goes through the event path a player uses, not only the button's clicked
    // signal.
    QTest::mouseClick(autoPlay, Qt::LeftButton);
    EXPECT_TRUE(replay.isRunning());
    // alice's move is on the board, and the replay waits after the roll that follows.
    EXPECT_EQ(blackOn(24), 2);
    // Dice of 6 and 2 mean the replay has reached the user's roll and now waits on its delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game().die1 == 6 && game().die2 == 2; }, 10000));

    QMenuBar* bar = window().menuBar();
    QMenu* gameMenu = nullptr;
    // The menu is found by its caption, ampersand included, because the test clicks its title in
    // the bar.
    for (QAction* a : bar->actions()) {
        if (a->text() == "&Game")
            gameMenu = a->menu();
    }
    ASSERT_TRUE(gameMenu);
    // Clicking the middle of the title in the bar opens the menu as a player would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(gameMenu->menuAction()).center());
    // The menu opens while the replay waits, so that wait does not block the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gameMenu->isVisible(); }, 10000));
    gameMenu->hide();

    // The second click on Auto stops the run at once, without waiting out the delay.
    QTest::mouseClick(autoPlay, Qt::LeftButton);
    EXPECT_FALSE(replay.isRunning());
    // Step goes on at once with the next block: the user's move.
    QTest::mouseClick(button("cmdStep"), Qt::LeftButton);
    // The user's move 13-11 24-18 takes one of the two checkers off point 24: 2 becomes 1.
    EXPECT_EQ(blackOn(24), 1);
    EXPECT_TRUE(reporter.texts().isEmpty()) << reporter.texts().join("|").toStdString();
}

// Game 2 opens with alice's 62, played 1-7 1-3: 167 pips for You, 159 for alice.
TEST_F(RecordsMenus, PickingAGameShowsThePipsOfItsBoard)
{
    // The board line that follows the second game's opening move.
    const QString afterAlicesOpening = QStringLiteral(
        "board:You:alice:3:1:0:0:0:0:-1:0:0:5:-1:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:-1:0:0:6:2:1:1:1:0:1:-1:0:"
        "25:0:0:0:0:2:0:0:0");
    chooser.answers << writeLog("opened_by_alice.log",
                                {"** Player alice has joined you for a 3 point match.", "Starting a new game with alice.",
                                 "You rolled 6, alice rolled 2", "It's your turn to move.", board(0, 0),
                                 "You move 13-7 13-11 ", board(0, 0), board(0, 0),
                                 "You double. Please wait for alice to accept or reject.",
                                 "alice gives up. You win 1 point.", "Starting a new game with alice.",
                                 "You rolled 2, alice rolled 6", "alice makes the first move.",
                                 "alice moves 1-7 1-3 .", afterAlicesOpening});
    button("cmdOpen")->click();
    auto* games = window().findChild<QListWidget*>("List1");
    ASSERT_TRUE(games);
    ASSERT_EQ(games->count(), 2);
    // At open the first game's board is shown, and both sides have the starting count.
    EXPECT_EQ(window().label(WindowLabel::PipsBlack)->text(), "167");
    EXPECT_EQ(window().label(WindowLabel::PipsWhite)->text(), "167");

    // Item rectangles are in viewport coordinates, so the click goes to the viewport at the second
    // item's centre.
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, games->visualItemRect(games->item(1)).center());

    EXPECT_EQ(window().label(WindowLabel::PipsBlack)->text(), "167");
    // The 6 and 2 move 8 pips: 167 - 8 = 159 for the side that moved.
    EXPECT_EQ(window().label(WindowLabel::PipsWhite)->text(), "159");
}

TEST_F(RecordsMenus, SavingThePositionWritesTheRecordAndRemembersItsFolder)
{
    // root is a folder of the test's own, outside the data folder.
    const QString path = root.filePath("positions/start.pos");
    QDir().mkpath(root.filePath("positions"));
    chooser.answers << path;
    trigger("mnuSaveJF");
    EXPECT_EQ(chooser.asked[0].title, "Save as JF.pos");
    EXPECT_EQ(chooser.asked[0].fileName, "position");
    EXPECT_EQ(chooser.asked[0].defaultSuffix, "pos");
    // A saved position record is 166 bytes, the size the next test also checks.
    EXPECT_EQ(QFileInfo(path).size(), 166);
    EXPECT_EQ(reporter.texts(), QStringList{"Done: the position is saved as " + QDir::toNativeSeparators(path)});
    // The folder is kept in the settings with a trailing slash and may use native separators, so
    // it is compared after converting them.
    EXPECT_EQ(QDir::fromNativeSeparators(state().settings.jellypath), root.filePath("positions") + "/");
    // Loading starts from the folder of the last save; a cancel changes nothing.
    trigger("mnuLoadJFPos");
    EXPECT_EQ(chooser.asked[1].title, "Load a JF.pos file");
    EXPECT_EQ(QDir::fromNativeSeparators(chooser.asked[1].folder), root.filePath("positions") + "/");
}

TEST_F(RecordsMenus, SavingThePositionStartsInTheDataFolderAndMakesTheJellyfishFolder)
{
    const QString jellyfish = QDir(dataFolder()).filePath("jf_mat");
    const QString programFolder = builtProgramFolder();
    struct Case {
        const char* what;
        bool blockJellyfish;   // a file where the folder would be: it cannot be made
        QString startsIn;
    } cases[] = {
        {"the folder is missing: it is made", false, jellyfish},
        {"the folder cannot be made: the data folder", true, dataFolder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both a folder and a file of that name are removed so each case starts with neither.
        QDir(jellyfish).removeRecursively();
        QFile::remove(jellyfish);
        if (c.blockJellyfish) {
            // Opening for writing makes an empty file where the folder would go, so making the
            // folder fails.
            QFile blocker(jellyfish);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        // The reporter and the chooser's record are cleared so each case sees only its own dialog
        // and message.
        reporter.clear();
        chooser.asked.clear();
        // The player takes the name the chooser offers, where it offers it.
        const QString offered = QDir(c.startsIn).filePath("position.pos");
        chooser.answers << offered;
        trigger("mnuSaveJF");
        ASSERT_EQ(chooser.asked.size(), 1);
        EXPECT_EQ(chooser.asked[0].folder, c.startsIn);
        // The folder exists after the save only in the case where nothing blocked it.
        EXPECT_EQ(QFileInfo(jellyfish).isDir(), !c.blockJellyfish);
        EXPECT_EQ(QFileInfo(offered).size(), 166);
        // The save lands where the chooser answered, never in the built program's own folder under
        // the offered name.
        EXPECT_FALSE(QFileInfo::exists(QDir(programFolder).filePath("position.pos")));
        EXPECT_EQ(reporter.texts(), QStringList{"Done: the position is saved as " + QDir::toNativeSeparators(offered)});
    }
    // Removes the blocking file left by the last case.
    QFile::remove(jellyfish);
}

TEST_F(RecordsMenus, APositionWhoseCubeNoRecordHoldsIsNotWritten)
{
    // 1 << 15 is 32768, twice the largest cube of 16384 that a record holds.
    game().theCubeVal = 1 << 15;
    const QString path = root.filePath("big.pos");
    chooser.answers << path;
    trigger("mnuSaveJF");
    // Nothing at all is written for a cube too large.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(reporter.texts(), QStringList{"Save  as JF.Pos Error " + QDir::toNativeSeparators(path)
                                            + ": a position file holds a cube of at most 16384, this one is 32768"});
}

TEST_F(RecordsMenus, ABrokenPositionFileIsRefusedBeforeTheBoardChanges)
{
    const QString path = root.filePath("broken.pos");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A hundred bytes of 0x01 make a file that exists and has content but is no position record.
    f.write(QByteArray(100, '\1'));
    f.close();
    chooser.answers << path;
    const GameState before = game();
    trigger("mnuLoadJFPos");
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].startsWith("The position file " + QDir::toNativeSeparators(path) + " cannot be used: "))
        << reporter.texts()[0].toStdString();
    // The checkers and the bot flag are compared to show the board was not touched and no engine
    // game began.
    EXPECT_EQ(game().blackCheckers, before.blackCheckers);
    EXPECT_FALSE(game().isBot);
}

TEST_F(RecordsMenus, AnEmptyOrUnreadablePositionFileIsNamedWithWhatIsWrong)
{
    const QString empty = root.filePath("empty.pos");
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A folder in a file's place cannot be read as one, even by root.
    const QString folder = root.filePath("folder.pos");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString missing = root.filePath("gone.pos");
    // The reasons are the system's own error texts for each case, and each must end the message.
    struct Case { QString path; QString why; } cases[] = {
        {empty, "it is empty"}, {folder, "file to open is a directory"}, {missing, "No such file or directory"}};
    const GameState before = game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        reporter.clear();
        chooser.answers << c.path;
        trigger("mnuLoadJFPos");
        ASSERT_EQ(reporter.texts().size(), 1);
        const QString& text = reporter.texts()[0];
        EXPECT_TRUE(text.startsWith("The position file " + QDir::toNativeSeparators(c.path) + " cannot be used: "))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(": " + c.why)) << text.toStdString();
        EXPECT_EQ(game().blackCheckers, before.blackCheckers);
        EXPECT_FALSE(game().isBot);
    }
}

TEST_F(RecordsMenus, ReplayingAFileThatHoldsNoGameNamesItAndChangesNothing)
{
    const QString binary = writeNoise("binary.log", 20261217);
    const QString garbage = writeLog("notes.log", {"shopping list", "eggs, milk", "call alice about the 5 pointer"});
    // Random bytes and plain text with no game lines get the same refusal.
    for (const QString& path : {binary, garbage}) {
        SCOPED_TRACE(path.toStdString());
        reporter.clear();
        chooser.answers << path;
        button("cmdOpen")->click();
        EXPECT_EQ(reporter.texts(), QStringList{QDir::toNativeSeparators(path)
                                                + " holds nothing to replay: no line of it is a board, roll, move "
                                                  "or double line."});
        // The replay stays closed, so its buttons stay off.
        EXPECT_FALSE(program->recordFiles().replay().isOpen());
        for (const char* name : {"cmdStep", "cmdAuto", "cmdBack"})
            EXPECT_FALSE(button(name)->isEnabled()) << name;
    }
}

TEST_F(RecordsMenus, APositionFileWithAScorePastItsLengthIsRefused)
{
    // The file comes from the records test data folder named by the build macro.
    chooser.answers << QDir(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR)).filePath("score_past_length.pos");
    const GameState before = game();
    trigger("mnuLoadJFPos");
    EXPECT_EQ(reporter.texts(),
              QStringList{"The position file "
                          + QDir::toNativeSeparators(QDir(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR)).filePath("score_past_length.pos"))
                          + " cannot be used: the scores 7 and 0 do not stay below the match length of 5"});
    EXPECT_EQ(game().blackCheckers, before.blackCheckers);
    EXPECT_FALSE(game().isBot);
    // The refused load leaves no "Done" in the status bar.
    EXPECT_NE(window().label(WindowLabel::Status)->text(), "Done");
}

TEST_F(RecordsMenus, ToggleAwayOpensTheDialogThatSendsTheAwayLine)
{
    // The listening server takes the place of the game server and records each line the program
    // sends.
    ListeningServer server(*program);
    ASSERT_TRUE(server.open());
    trigger("mnuAway");
    AwayDialog* dialog = program->recordWindows().awayDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // The reason is typed into the editable combo box of the dialog before it is sent.
    dialog->findChild<QComboBox*>("Combo1")->lineEdit()->setText("at lunch");
    dialog->findChild<QPushButton*>("Command1")->click();
    // The away line goes out with a trailing space after the reason.
    EXPECT_EQ(server.sentSoFar(), QStringList{"away at lunch "});
}

TEST_F(RecordsMenus, ASecondToggleAwayRaisesTheOpenDialogInsteadOfAnother)
{
    ListeningServer server(*program);
    ASSERT_TRUE(server.open());
    trigger("mnuAway");
    AwayDialog* first = program->recordWindows().awayDialog();
    ASSERT_TRUE(first);
    trigger("mnuAway");
    EXPECT_EQ(program->recordWindows().awayDialog(), first);
    // Only one dialog exists after two toggles, and opening it alone sends nothing to the server.
    EXPECT_EQ(window().findChildren<AwayDialog*>().size(), 1);
    EXPECT_TRUE(server.sentSoFar().isEmpty());
}

namespace {
struct PositionOnTheBoard : RecordsMenus {
    // These tests run with the engine's process options; each one skips when that program cannot
    // be run.
    PositionOnTheBoard() { engine = GnubgProcess::Options(); }
};
} // namespace

TEST_F(PositionOnTheBoard, ALoadedPositionIsPlayedOfflineWithTheLocalSideOnRoll)
{
    if (!QFileInfo(engine.program).isExecutable())
        GTEST_SKIP() << "no " << engine.program.toStdString();
    // A bear-off: three black checkers on point 1 and two on 3, white's on 24 and 22;
    // the cube at 2 on black's side, 7-point match at 2-3.
    GameState& gs = game();
    // Checkers 0 to 2 go on point 1 and 3 to 4 on point 3, the other ten to the black tray;
    // white's 0 to 1 go on 24 and 2 on 22, the other twelve to the white tray.
    for (std::size_t i = 0; i < 15; ++i) {
        gs.blackCheckers[i].point = i < 3 ? 1 : i < 5 ? 3 : place::BlackTray;
        gs.whiteCheckers[i].point = i < 2 ? 24 : i < 3 ? 22 : place::WhiteTray;
    }
    gs.theCubeVal = 2;
    gs.blackOwnsCube = true;
    gs.facts.length = MatchLength::points(7);
    gs.facts.score1 = 2;
    gs.facts.score2 = 3;
    const QString path = root.filePath("bearoff.pos");
    // The same path is queued twice: once for the save and once for the load.
    chooser.answers << path << path;
    trigger("mnuSaveJF");
    // The game is reset to its defaults so everything checked after the load comes from the file.
    gs = GameState();
    trigger("mnuLoadJFPos");
    // A loaded position is played offline against the engine, and dice are already rolled for the
    // local side.
    EXPECT_TRUE(game().isBot);
    EXPECT_EQ(game().theCubeVal, 2);
    EXPECT_TRUE(game().blackOwnsCube);
    EXPECT_EQ(game().facts.lengthPoints(), 7);
    EXPECT_EQ(game().facts.localScore(), 2);
    EXPECT_EQ(game().facts.opponentScore(), 3);
    EXPECT_GT(game().die1, 0);
    EXPECT_EQ(game().engineBoard[0][1], 3);
    EXPECT_EQ(game().engineBoard[0][3], 2);
    // White's points 24 and 22, counted from white's side, become 1 and 3 in the engine's board:
    // 25 - 24 = 1, 25 - 22 = 3.
    EXPECT_EQ(game().engineBoard[1][1], 2);
    EXPECT_EQ(game().engineBoard[1][3], 1);
    // The 10 matches the ten black checkers put in the tray above.
    EXPECT_EQ(game().engineBoard[0][0], 10);
    EXPECT_EQ(blackOn(1), 3);
    EXPECT_EQ(blackOn(3), 2);
}

TEST_F(PositionOnTheBoard, APositionOpenedAtAFreshStartNamesBothSidesAndShowsTheirPipsWhole)
{
    if (!QFileInfo(engine.program).isExecutable())
        GTEST_SKIP() << "no " << engine.program.toStdString();
    chooser.answers << QDir(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR)).filePath("start_position.pos");
    trigger("mnuLoadJFPos");
    ASSERT_TRUE(game().isBot);
    EXPECT_EQ(window().label(WindowLabel::Player1)->text(), "You");
    // At a fresh start the local side is named You and the engine side GnuBG.
    EXPECT_EQ(window().label(WindowLabel::Player2)->text(), "GnuBG");
    const QWidget& panel = window().lowerPanel();
    for (WindowLabel each : {WindowLabel::PipsBlack, WindowLabel::PipsWhite}) {
        const QLabel* pips = window().label(each);
        SCOPED_TRACE(pips->objectName().toStdString());
        EXPECT_EQ(pips->text(), "167");
        // Each pip label sits inside the lower panel and is at least as wide as its text needs, so
        // the number shows in full.
        EXPECT_TRUE(panel.rect().contains(pips->geometry()));
        EXPECT_GE(pips->width(), pips->sizeHint().width());
    }
}
