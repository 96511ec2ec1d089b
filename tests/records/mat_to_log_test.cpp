// The converter from Jellyfish match files back to logs for the replay.
#include "records/log_text.h"
#include "records/mat_to_log.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Path of a file in the folder that BRENVOKE_RECORDS_DATA_DIR names.
QString golden(const char* name)
{
    return QDir(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR)).filePath(name);
}
} // namespace

TEST(MatToLog, TheMatchFileBecomesRollsMovesAndStartBoards)
{
    const auto mat = readTextLines(golden("three_point_match.mat"));
    ASSERT_TRUE(mat);
    const MatToLogResult log = convertMatToLog(*mat);
    ASSERT_TRUE(log.ok()) << log.error.toStdString();
    // After every move comes one start-position board line, built for these names, length 3 and
    // score 0 to 0. Both sides' lines use "rolls" and "moves", with two blanks before each move.
    const QString start = startBoardLine("alice", "You", 3, 0, 0);
    const QStringList expectedStart{
        "** Player alice has joined you for a 3 point match.",
        "Starting a new game with alice.",
        "alice rolls 3 and 5.",
        "alice moves  17-22  19-22 .",
        start,
        "You rolls 6 and 2.",
        "You moves  13-11  24-18 .",
        start,
        "alice rolls 6 and 4.",
        "alice moves  12-18  12-16 .",
        start,
        "You rolls 5 and 3.",
        "You moves  bar-20  24-21 .",
        start,
        "Starting a new game with alice.",
        "You rolls 6 and 1.",
    };
    EXPECT_EQ(log.lines.mid(0, expectedStart.size()), expectedStart);
    // The dance of game 3 and the three game starts.
    EXPECT_TRUE(log.lines.contains("alice can't move ."));
    EXPECT_EQ(log.lines.count("Starting a new game with alice."), 3);
    // The board line's field count, checked by its 52 colons.
    EXPECT_EQ(start.count(':'), 52);
}

TEST(MatToLog, AFileWithoutHeaderGivesLengthZeroAndLeftOnlyMovesAreKept)
{
    // With no header the length is 0. A move in the left column alone is the opponent's and is
    // mirrored, so 8/5 6/5 becomes 17-20 19-20 and 6/0 5/0 becomes 19-off 20-off.
    const MatToLogResult log = convertMatToLog({" Game 1", " bob : 0                         You : 0",
                                                " 1) 31: 8/5 6/5", " 2) 64: 6/0 5/0"});
    ASSERT_TRUE(log.ok());
    EXPECT_EQ(log.lines.value(0), "** Player bob has joined you for a 0 point match.");
    EXPECT_TRUE(log.lines.contains("bob moves  17-20  19-20 ."));
    EXPECT_TRUE(log.lines.contains("bob moves  19-off  20-off ."));
}

TEST(MatToLog, TheLogGoesToTheLogFolderUnderTheFilesName)
{
    QTemporaryDir dir;
    // An empty string means success. The log takes the match file's base name with .log, in the
    // given folder.
    EXPECT_EQ(writeLogOfMatchFile(golden("three_point_match.mat"), dir.filePath("log")), QString());
    const auto written = readTextLines(dir.filePath("log/three_point_match.log"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->value(0), "** Player alice has joined you for a 3 point match.");
    // A missing match file gives an error text that starts with "53  ".
    EXPECT_TRUE(writeLogOfMatchFile(dir.filePath("none.mat"), dir.filePath("log")).startsWith("53  "));
}

TEST(MatToLog, NamesHoldingPlaceMarkersKeepTheStartBoardsNumbers)
{
    // The names come from the file: "%3" in one is a name, not the match length's place.
    const QString start = startBoardLine("%3%4", "%5", 7, 2, 1);
    // The names are written as given, and the length and scores after them stay in their places.
    EXPECT_TRUE(start.startsWith("board:%3%4:%5:7:2:1:")) << start.toStdString();
}
