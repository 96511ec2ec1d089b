/*
 * Checks how MatchRecords saves a finished match's log. It covers the file name built from the
 * fixture's clock and a checked opponent name, the handing of each saved log to the recording
 * converter, and the mark that lets a cut-off conversion run again at the next start. It also
 * covers empty lines, self play and a disk that refuses the file. Each test sets the fixture's
 * lines, name and game flags, calls saveAuto or a related method, then checks the disk, the
 * reporter's messages and the state the save clears.
 */
#include "records_fixture.h"
#include <deque>
#include <functional>

namespace {
// A whole one-point match as three log lines.
const QStringList kMatch{
    QStringLiteral("Starting a new game with bob."),
    QStringLiteral("You win the game and get 1 point. Congratulations!"),
    QStringLiteral("You win the 1 point match 1-0 ."),
};

struct NameCase {
    const char* initFileName;
    const char* logName;   // the name saved under, at the fixture's clock
};
}

TEST_F(RecordsTest, SaveAutoWritesADatedLogAndHandsItToTheConverter)
{
    initFileName = "bob";
    lines.gameLog = kMatch;
    game.isLogging = true;
    game.isPlaying = true;
    // A dropped match of the same opponent, left from earlier, which the save must delete.
    writeBytes(logFile("bob.tmp"), "dropped earlier\r\n");

    records.saveAuto();

    // The name is the clock's minute stamp, an underscore and the name from initFileName.
    const QString log = logFile("202603041706_bob.log");
    // Every line ends in CRLF, the last one included.
    EXPECT_EQ(bytesOf(log), (kMatch.join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(converter.converted, QStringList{log});
    EXPECT_TRUE(lines.gameLog.isEmpty());
    EXPECT_FALSE(game.isLogging);
    EXPECT_FALSE(game.isPlaying);
    EXPECT_FALSE(QFile::exists(logFile("bob.tmp")));
    EXPECT_TRUE(initFileName.isEmpty());
    EXPECT_TRUE(reporter.entries().isEmpty());
}

TEST_F(RecordsTest, SaveAutoNamesTheLogAfterAPlainNameOnly)
{
    const NameCase cases[] = {
        {"", "202603041706_session.log"},
        {"Bob_the-2nd", "202603041706_Bob_the-2nd.log"},
        {"../../evil", "202603041706_session.log"},
        {"a/b", "202603041706_session.log"},
        {"bob smith", "202603041706_session.log"},
        {"..", "202603041706_session.log"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.initFileName);
        // The folder is emptied for each case so the listing holds only that case's log.
        QDir(records.logFolder()).removeRecursively();
        initFileName = QString::fromUtf8(c.initFileName);
        lines.gameLog = kMatch;

        records.saveAuto();

        EXPECT_EQ(QDir(records.logFolder()).entryList(QDir::Files), QStringList{c.logName});
        // No name, however it is formed, leads to a file outside the log folder.
        EXPECT_EQ(filesOutsideLog(), QStringList());
        EXPECT_TRUE(initFileName.isEmpty());
    }
}

TEST_F(RecordsTest, SaveAutoWithoutAPlainNameDeletesThatOpponentsDroppedMatchOnly)
{
    writeBytes(logFile("session.tmp"), "x\r\n");
    writeBytes(QDir(dataFolder).filePath("evil.tmp"), "outside\r\n");
    arrangedState(model).facts.player2 = "../evil";
    lines.gameLog = QStringList{"dropped earlier"};
    records.saveDropped();
    arrangedState(model).facts.player2 = "bob smith";
    lines.gameLog = QStringList{"another's"};
    records.saveDropped();
    // Dropped matches are stored under names matching dropped.*.tmp whatever the opponent's name,
    // so both are found here.
    ASSERT_EQ(QDir(records.logFolder()).entryList({"dropped.*.tmp"}, QDir::Files).size(), 2);
    initFileName = "../evil";
    lines.gameLog = kMatch;

    records.saveAuto();

    // The save removes only the dropped match of the name it was given. The session.tmp in the log
    // folder and the .tmp file beside that folder both stay.
    EXPECT_TRUE(QFile::exists(logFile("session.tmp")));
    EXPECT_TRUE(QFile::exists(QDir(dataFolder).filePath("evil.tmp")));
    records.loadDropped("../evil");
    EXPECT_EQ(lines.resumable.count("../evil"), 0u);
    records.loadDropped("bob smith");
    EXPECT_EQ(lines.resumable.at("bob smith"), QStringList{"another's"});
}

// The program killed between a log's save and the end of its conversion: the log has
// its mark beside it, and the next start converts it. A log converted to the end has
// no mark and is left alone.
TEST_F(RecordsTest, ALogWhoseConversionWasCutOffIsConvertedAtTheNextStart)
{
    bool markedWhileConverting = false;
    // The converter records whether the mark beside the log exists at the moment it runs.
    converter.during = [&](const QString& log) { markedWhileConverting = QFile::exists(log + ".due"); };
    initFileName = "bob";
    lines.gameLog = kMatch;
    records.saveAuto();
    const QString converted = logFile("202603041706_bob.log");
    EXPECT_TRUE(markedWhileConverting);
    // The mark is removed once the conversion has ended.
    EXPECT_FALSE(QFile::exists(converted + ".due"));

    // What a SIGKILL during the conversion leaves: the log and its mark.
    const QString cutOff = logFile("202603041712_carol.log");
    writeBytes(cutOff, "Starting a new game with carol.\r\n");
    writeBytes(cutOff + ".due", "");
    // A mark whose log never reached the disk, or reached it empty.
    writeBytes(logFile("202603041713_dave.log.due"), "");
    writeBytes(logFile("202603041714_erin.log"), "");
    writeBytes(logFile("202603041714_erin.log.due"), "");
    converter.converted.clear();

    // Only the log that has both content and a mark is converted. Every mark is removed, including
    // the two with no usable log.
    records.convertInterruptedLogs();

    EXPECT_EQ(converter.converted, QStringList{cutOff});
    EXPECT_EQ(QDir(records.logFolder()).entryList({"*.due"}, QDir::Files), QStringList());
    // A second run finds no marks and converts nothing more.
    records.convertInterruptedLogs();
    EXPECT_EQ(converter.converted, QStringList{cutOff});
}

TEST_F(RecordsTest, TwoMatchesInOneMinuteKeepBothLogs)
{
    initFileName = "bob";
    lines.gameLog = QStringList{"first"};
    records.saveAuto();
    initFileName = "bob";
    lines.gameLog = QStringList{"second"};
    records.saveAuto();

    EXPECT_EQ(bytesOf(logFile("202603041706_bob.log")), "first\r\n");
    // A second save in the same minute under the same name gets the suffix _2 instead of
    // overwriting the first.
    EXPECT_EQ(bytesOf(logFile("202603041706_bob_2.log")), "second\r\n");
    EXPECT_EQ(converter.converted.size(), 2);
}

TEST_F(RecordsTest, SaveAutoWithNoLinesSaysNothingWasSaved)
{
    initFileName = "bob";
    game.isPlaying = true;

    records.saveAuto();

    EXPECT_EQ(reporter.texts(), QStringList{"sorry..no data was saved"});
    EXPECT_TRUE(converter.converted.isEmpty());
    // Even with nothing to save, the log folder is created and stays empty.
    EXPECT_TRUE(QDir(records.logFolder()).exists());
    EXPECT_EQ(QDir(records.logFolder()).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(game.isPlaying);
    EXPECT_TRUE(initFileName.isEmpty());
}

TEST_F(RecordsTest, SelfPlaySavesNothing)
{
    game.selfPlay = true;
    game.isPlaying = true;
    initFileName = "bob";
    lines.gameLog = kMatch;

    records.saveAuto();

    // Self play leaves everything as it was, and not even the log folder is made.
    EXPECT_FALSE(QDir(records.logFolder()).exists());
    EXPECT_EQ(lines.gameLog, kMatch);
    EXPECT_TRUE(game.isPlaying);
    EXPECT_EQ(initFileName, "bob");
    EXPECT_TRUE(reporter.entries().isEmpty());
    EXPECT_TRUE(converter.converted.isEmpty());
}

TEST_F(RecordsTest, AFailedSaveAutoReportsAndKeepsTheLines)
{
    // Tests may run as root, so the failures are made by the file system's layout
    // rather than by permissions.
    struct FailureCase {
        const char* what;
        std::function<void()> arrange;
    };
    const FailureCase cases[] = {
        {"the log folder is a file", [&] { writeBytes(QDir(dataFolder).filePath("log"), "not a folder"); }},
        {"the log's name leads into a missing folder", [&] {
             QDir().mkpath(records.logFolder());
             // A link at the log's own name that points into a folder that does not exist makes
             // writing the log fail.
             QFile::link(root.filePath("missing/folder/x.log"), logFile("202603041706_bob.log"));
         }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A file named log, left by the first case, and the log folder are both removed, so one
        // case's arrangement does not carry into the next.
        QFile::remove(QDir(dataFolder).filePath("log"));
        QDir(records.logFolder()).removeRecursively();
        reporter.clear();
        c.arrange();
        initFileName = "bob";
        lines.gameLog = kMatch;
        game.isPlaying = true;

        records.saveAuto();

        // There is exactly one message, neither empty nor the no-data one.
        ASSERT_EQ(reporter.texts().size(), 1);
        EXPECT_FALSE(reporter.texts().front().isEmpty());
        EXPECT_NE(reporter.texts().front(), "sorry..no data was saved");
        EXPECT_TRUE(converter.converted.isEmpty());
        // Out of the next match's log, kept by the records.
        EXPECT_TRUE(lines.gameLog.isEmpty());
        EXPECT_FALSE(game.isPlaying);
    }
}

// The disk refuses the log at the match end: the player learns which file and that
// its lines are kept; the next match's save, with room again, writes both logs.
TEST_F(RecordsTest, ALogTheDiskRefusesIsNamedAndSavedWithTheNextMatch)
{
    for (const DiskFault& fault : diskFaults()) {
        SCOPED_TRACE(fault.what);
        startAfresh();
        writeBytes(logFile("bob.tmp"), "dropped earlier\r\n");
        initFileName = "bob";
        lines.gameLog = kMatch;

        // The fault is on only for the first save, so the second save runs with room again.
        fault.on(*this);
        records.saveAuto();
        fault.off(*this);

        EXPECT_EQ(reporter.texts(), QStringList{fault.named(*this, "202603041706_bob.log") + "\n" + kLinesKept});
        EXPECT_TRUE(lines.gameLog.isEmpty());
        EXPECT_TRUE(converter.converted.isEmpty());
        // A failed save leaves the earlier dropped match on disk.
        EXPECT_EQ(bytesOf(logFile("bob.tmp")), "dropped earlier\r\n");

        initFileName = "carol";
        lines.gameLog = QStringList{"carol's match"};
        records.saveAuto();

        EXPECT_EQ(bytesOf(logFile("202603041706_bob.log")), (kMatch.join("\r\n") + "\r\n").toLatin1());
        EXPECT_EQ(bytesOf(logFile("202603041706_carol.log")), "carol's match\r\n");
        // The refused log is written and converted before the new one.
        EXPECT_EQ(converter.converted,
                  QStringList({logFile("202603041706_bob.log"), logFile("202603041706_carol.log")}));
        EXPECT_FALSE(QFile::exists(logFile("bob.tmp")));
        // The successful second save adds no message.
        EXPECT_EQ(reporter.texts().size(), 1);
    }
}

TEST_F(RecordsTest, AtTheEndALogStillRefusedIsOfferedAgainUntilSavedOrLetGo)
{
    struct Case {
        const char* what;
        std::deque<bool> answers;
        bool saved;
    };
    const Case cases[] = {{"the player lets it go", {false}, false}, {"the player makes room", {true}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingReporter player;
        // A second MatchRecords on the same parts but with its own reporter, so the exit
        // question's entries are counted alone.
        MatchRecords atExit{MatchRecordsParts{model, lines, initFileName, player, converter,
                                              dataFolder, [this] { return clock; }}};
        startAfresh();
        const DiskFault fault = diskFaults().front();
        // The fault is turned off just before a yes answer, so the retry succeeds; a no answer
        // leaves it on.
        player.beforeYes([&] { fault.off(*this); });
        fault.on(*this);
        initFileName = "bob";
        lines.gameLog = kMatch;
        atExit.saveAuto();
        for (bool yes : c.answers)
            player.queueAnswer(yes);

        atExit.saveUnsavedAtExit();

        // The first entry is the save's failure message and the second is the question asked at
        // exit.
        ASSERT_EQ(player.entries().size(), 2);
        EXPECT_EQ(player.entries().back().kind, RecordingReporter::Entry::Kind::Question);
        EXPECT_EQ(player.entries().back().text, fault.named(*this, "202603041706_bob.log") +
                                                    "\nThe lines of this match are lost when the program ends. "
                                                    "Try again?");
        EXPECT_EQ(bytesOf(logFile("202603041706_bob.log")),
                  c.saved ? (kMatch.join("\r\n") + "\r\n").toLatin1() : QByteArray("<missing>"));
        EXPECT_EQ(converter.converted.size(), c.saved ? 1 : 0);
        fault.off(*this);
        // With the fault gone, a second exit call asks nothing.
        atExit.saveUnsavedAtExit();
        EXPECT_EQ(player.entries().size(), 2) << "nothing is kept past the end";
    }
}
