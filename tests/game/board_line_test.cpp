#include "game/board_line.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The position editor's fixed test line: one empty field, 53 fields in all.
const QString kTestLine = QStringLiteral(
    "board:You:GnuBG:3:0:0:0:1:1:1:1:1:1:1:1:1:1:1:1:-1:-1:-1:-1:-1:-1:-1:-2:-1:-1:-1:0:0:1:0:0:6:4::"
    "1:1:1:0:1:-1:0:25:2:2:0:0:2:1:0:0");

const QString kStart = QStringLiteral(
    "board:You:Ann:5:1:2:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:2:1:1:0:1:-1:0:25:0:0:0:0:2:1:0:0");

// The start line with field n (counted from 1, "board" being field 1) replaced.
QString withFields(std::initializer_list<std::pair<int, const char*>> fields)
{
    QStringList f = kStart.split(u':');
    for (const auto& [n, value] : fields)
        f[n - 1] = QString::fromLatin1(value);
    return f.join(u':');
}

TEST(BoardLine, ReadsTheEditorsTestLine)
{
    const auto r = parseBoardLine(kTestLine);
    ASSERT_TRUE(r.line) << r.error.toStdString();
    const BoardLine& l = *r.line;
    EXPECT_EQ(l.player1, "You");
    EXPECT_EQ(l.player2, "GnuBG");
    EXPECT_EQ(l.matchLength, 3);
    EXPECT_EQ(l.dice, (std::array<int, 4>{0, 0, 6, 4}));
    EXPECT_EQ(l.cube, 1);
    EXPECT_EQ(l.orientation, 25);
    EXPECT_EQ(l.off1, 2);
    EXPECT_EQ(l.off2, 2);
    const BoardCounts c = *countsOf(l);
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(c.black[p], 1) << p;
    for (int p = 13; p <= 23; ++p)
        EXPECT_EQ(c.white[p], p == 20 ? 2 : 1) << p;
    EXPECT_EQ(c.white[24], 0);
    EXPECT_EQ(c.black[place::BlackTray], 2);
    EXPECT_EQ(c.white[place::WhiteTray], 2);
}

// Every field lands in its own member: each holds a value no neighbour holds.
TEST(BoardLine, ReadsEveryFieldInItsPlace)
{
    const auto r = parseBoardLine(QStringLiteral(
        "board:You:Ann:9:2:4:-1:2:0:0:0:0:0:0:0:0:0:0:0:-3:0:0:0:0:0:0:0:0:0:0:4:1:"
        "-1:6:5:4:3:8:0:1:0:-1:1:0:25:3:5:1:0:2:0:1:3"));
    ASSERT_TRUE(r.line) << r.error.toStdString();
    BoardLine expected{.player1 = "You", .player2 = "Ann", .matchLength = 9, .score1 = 2, .score2 = 4,
                       .board = {}, .turn = -1, .dice = {6, 5, 4, 3}, .cube = 8, .mayDouble1 = 0, .mayDouble2 = 1,
                       .wasDoubled = 0, .colour = -1, .direction = 1, .home = 0, .orientation = 25, .off1 = 3,
                       .off2 = 5, .onBar1 = 1, .onBar2 = 0, .canMove = 2, .forcedMove = 0, .didCrawford = 1,
                       .redoubles = 3};
    expected.board[0] = -1;    // field 7
    expected.board[1] = 2;     // field 8
    expected.board[13] = -3;   // field 20
    expected.board[24] = 4;    // field 31
    expected.board[25] = 1;    // field 32
    EXPECT_EQ(*r.line, expected) << formatBoardLine(*r.line).toStdString();
}

TEST(BoardLine, WritesBackWhatItRead)
{
    const auto r = parseBoardLine(kStart);
    ASSERT_TRUE(r.line);
    EXPECT_EQ(formatBoardLine(*r.line), kStart);
    // The line with the empty field comes back without it, and reads the same.
    const auto t = parseBoardLine(kTestLine);
    const QString written = formatBoardLine(*t.line);
    EXPECT_FALSE(written.contains("::"));
    EXPECT_EQ(parseBoardLine(written).line, t.line);
}

TEST(BoardLine, WritesEveryNumberInFullAndNamesAsTheyAre)
{
    BoardLine l;
    l.player1 = QStringLiteral("Zo\u00eb");
    l.player2 = QStringLiteral("\u5f35");
    l.matchLength = std::numeric_limits<int>::max();
    l.score1 = std::numeric_limits<int>::min();
    l.score2 = -15;
    l.redoubles = 1000000;
    const QString written = formatBoardLine(l);
    EXPECT_TRUE(written.startsWith(QStringLiteral("board:Zo\u00eb:\u5f35:2147483647:-2147483648:-15:0:"))) << written.toStdString();
    EXPECT_TRUE(written.endsWith(QStringLiteral(":25:0:0:0:0:2:1:0:1000000"))) << written.toStdString();
    EXPECT_EQ(written.count(u':'), BoardLine::FieldCount - 1);
}

TEST(BoardLine, CountsBothOrientations)
{
    struct Case {
        const char* name;
        int orientation;
        int field8;
        int bar7;
        int bar32;
        int blackOn;      // the place that gets black checkers
        int blackCount;
        int whiteOn;
        int whiteCount;
    };
    const Case cases[] = {
        {"normal, 2 black on field 8", 25, 2, -1, 0, 1, 2, place::WhiteBar, 1},
        {"normal, 2 white on field 8", 25, -2, 0, 3, place::BlackBar, 3, 1, 2},
        {"mirrored, 2 black on field 8", 0, -2, 1, 0, 24, 2, place::WhiteBar, 0},
        {"mirrored, bars swap", 0, 0, 1, -2, place::BlackBar, 1, place::WhiteBar, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardLine l;
        l.orientation = c.orientation;
        l.board[1] = c.field8;
        l.board[0] = c.bar7;
        l.board[25] = c.bar32;
        const auto counts = countsOf(l);
        ASSERT_TRUE(counts);
        EXPECT_EQ(counts->black[c.blackOn], c.blackCount);
        EXPECT_EQ(counts->white[c.whiteOn], c.whiteCount);
    }
    BoardLine odd;
    odd.orientation = 7;
    EXPECT_FALSE(countsOf(odd));
}

// A field reads as QString::toInt reads it, plain digits or not.
TEST(BoardLine, ReadsFieldNumbersAsToIntDoes)
{
    struct Case {
        const char* field;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"5", 5}, {"-5", -5}, {"0", 0}, {"-0", 0}, {"007", 7}, {"+3", 3}, {"999999999", 999999999},
        {"-999999999", -999999999}, {"1000000000", 1000000000}, {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL}, {"2147483648", std::nullopt}, {"-", std::nullopt}, {"5x", std::nullopt},
        {"x5", std::nullopt}, {"--5", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto r = parseBoardLine(withFields({{4, c.field}, {5, "0"}, {6, "0"}}));
        ASSERT_EQ(r.line.has_value() || !r.error.contains("not a number"), c.value.has_value()) << r.error.toStdString();
        if (c.value && r.line) {
            EXPECT_EQ(r.line->matchLength, *c.value);
        }
    }
}

TEST(BoardLine, RefusesMalformedLines)
{
    struct Case {
        const char* name;
        QString line;
        const char* errorPart;
    };
    QString tooManyBlack = kStart;
    tooManyBlack.replace(":0:25:0:0:", ":0:25:2:0:");     // 15 on the board and 2 off
    QString tooManyWhite = kStart;
    tooManyWhite.replace("board:You:Ann:5:1:2:0:", "board:You:Ann:5:1:2:-3:");
    QString badDie = kStart;
    badDie.replace(":1:3:1:0:0:2:", ":1:7:1:0:0:2:");
    QString word = kStart;
    word.replace(":-5:5:0:", ":-5:x5:0:");
    const Case cases[] = {
        {"empty", "", "53 fields"},
        {"short", "board:You:Ann:5:1:2:0", "53 fields"},
        {"one field more", kStart + ":0", "53 fields"},
        {"not a board", QString(kStart).replace(0, 5, "bored"), "begins with"},
        {"a word for a number", word, "not a number"},
        {"16 black checkers", tooManyBlack, "more than 15"},
        {"18 white checkers", tooManyWhite, "more than 15"},
        {"a die of 7", badDie, "die"},
        {"huge count", QString(kStart).replace(":-2:0:0:0:0:5:", ":-2:0:0:0:0:99999999999:"), "not a number"},
        // Found by fuzzing: these counts overflowed the sum of a side's checkers.
        {"a point of 2147483647", withFields({{13, "2147483647"}}), "more than 15"},
        {"a point of -2147483648", withFields({{8, "-2147483648"}}), "more than 15"},
        {"a bar of -2147483648", withFields({{7, "-2147483648"}}), "more than 15"},
        {"a point of 16", withFields({{13, "16"}}), "more than 15"},
        {"a tray of 2147483647", withFields({{46, "2147483647"}}), "borne-off"},
        // ... and these cubes, lengths and scores overflowed the sums made of them.
        {"a cube of 3", withFields({{38, "3"}}), "power of two"},
        {"a cube of 0", withFields({{38, "0"}}), "power of two"},
        {"a cube of -2147483648", withFields({{38, "-2147483648"}}), "power of two"},
        {"a cube of 2^31 - 1", withFields({{38, "2147483647"}}), "power of two"},
        {"a double of 2^30 pending", withFields({{38, "1073741824"}, {41, "1"}}), "pending"},
        {"a negative length", withFields({{4, "-1"}}), "negative match length"},
        {"a negative score", withFields({{6, "-2147483648"}}), "negative score"},
        {"a score of 2147483647", withFields({{5, "2147483647"}}), "past the match length"},
        {"a score 2 past a backgammon", withFields({{4, "5"}, {38, "1"}, {6, "8"}}), "past the match length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = parseBoardLine(c.line);
        EXPECT_FALSE(r.line);
        EXPECT_TRUE(r.error.contains(c.errorPart)) << r.error.toStdString();
    }
}

TEST(BoardLine, TakesTheLargestValuesALineMayHold)
{
    const QString cases[] = {
        withFields({{38, "1"}}),
        withFields({{38, "1073741824"}}),
        withFields({{4, "5"}, {38, "1"}, {5, "7"}}),                  // a backgammon from 4-away
        withFields({{4, "0"}, {5, "0"}, {6, "0"}}),
        withFields({{7, "-15"}, {8, "0"}, {19, "0"}, {24, "0"}, {26, "0"}}), // all of white on its bar
    };
    for (const QString& line : cases) {
        SCOPED_TRACE(line.toStdString());
        const auto r = parseBoardLine(line);
        EXPECT_TRUE(r.line) << r.error.toStdString();
    }
}

} // namespace
