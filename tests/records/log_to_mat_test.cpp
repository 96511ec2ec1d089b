// The conversion of match logs into Jellyfish match files, checked against golden
// files and by GNU Backgammon's import.
#include "gnubg_judge.h"
#include "records/log_text.h"
#include "records/log_to_mat.h"
#include <QDir>
#include <QFile>

namespace {

// Resolves a file name inside the folder that the BRENVOKE_RECORDS_DATA_DIR macro names, where the
// logs and their golden match files lie.
QString dataFile(const QString& name)
{
    return QDir(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR)).filePath(name);
}

// An unreadable file gives the marker "<missing>" rather than empty bytes, so a comparison against
// a missing golden file fails and shows why.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed conversion fails the test with the converter's error, but the text is still returned so
// the caller's own check runs too.
QString converted(const QStringList& lines)
{
    const LogToMatResult r = convertLogToMat(lines);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.text;
}

// Every pattern case starts with this line and the game start below it. Without a match start the
// log is refused, and with the match start alone no game line is written.
const QString kJoin = QStringLiteral("** Player alice has joined you for a 3 point match.");
const QString kStart = QStringLiteral("Starting a new game with alice.");
const QString kBoard = QStringLiteral(
    "board:You:alice:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:6:2:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");
// The opponent's column: the text padded to 33 characters.
QString left(const char* text)
{
    // leftJustified pads with blanks but never cuts a longer text, so the expected columns built
    // here are at least 33 characters wide. The converter's own cut is checked in the header test.
    return QString::fromLatin1(text).leftJustified(33);
}

// The whole text for a log holding only the two starts: the length line, a blank line, the game
// line, and the players line with the opponent in the padded left column. It ends without a line
// break.
const QString kHeader = " 3 point match\r\n\r\n Game 1\r\n" + left(" alice : 0") + "You : 0";

// What GNU Backgammon says of the match file the log becomes, and its score.
QString gnubgReads(const QStringList& lines)
{
    // The temporary folder and its match file are removed when this function returns, after GNU
    // Backgammon has read them.
    QTemporaryDir dir;
    const QString mat = dir.filePath("match.mat");
    QFile f(mat);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The converted text gets the final line break it lacks and is written as Latin-1 bytes.
    f.write((converted(lines) + "\r\n").toLatin1());
    f.close();
    // Two commands: import the file, then ask for the score, whose line the callers look for in
    // the output.
    return runGnubg({"import mat " + mat, "show score"});
}

} // namespace

// A recorded match, once converted, must equal its golden file byte for byte, carriage returns
// included.
TEST(LogToMat, ThreePointMatchMatchesItsGoldenFile)
{
    const auto lines = readTextLines(dataFile("three_point_match.log"));
    ASSERT_TRUE(lines);
    // The converter's text has no final line break, so one is added before the comparison.
    const QByteArray mat = (converted(*lines) + "\r\n").toLatin1();
    EXPECT_EQ(mat, bytesOf(dataFile("three_point_match.mat")));
}

// Each expected score is only the start of GNU Backgammon's score line, cut before the closing
// parenthesis, so whatever follows it does not matter.
TEST(LogToMat, GnubgImportsTheWholeMatchWithItsFinalScore)
{
    struct Case {
        const char* log;
        const char* score;
    } cases[] = {
        {"three_point_match.log", "The score (after 3 games) is: alice 1, You 4 (match to 3 points"},
        {"offline_match.log", "The score (after 2 games) is: GnuBG 1, You 4 (match to 3 points"},
        {"resumed_match.log", "The score (after 2 games) is: bob 4, You 1 (match to 3 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        const auto lines = readTextLines(dataFile(c.log));
        ASSERT_TRUE(lines);
        const QString out = gnubgReads(*lines);
        EXPECT_TRUE(out.contains(c.score)) << out.toStdString();
        // Besides the right score, the import must pass without a warning.
        EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
    }
}

// Each case ends in the text its lines add. The opponent's move sits in the left column, padded to
// 33 characters, and the local reply follows on the same line. The opponent's moves are mirrored:
// "17-22 19-22" becomes 8/3 6/3, as 25 - 17 = 8 and 25 - 22 = 3. On either side "bar" becomes 25
// and "off" becomes 0.
TEST(LogToMat, RecordLinesFollowTheLogsPatterns)
{
    // When the opponent doubles, the offer and the answer fill the two columns of one numbered
    // line. A local double is appended to the line before, and the opponent's answer opens the
    // next line, as " 1)  Takes ". A drop adds a line with "Wins 1 points" in the winner's column.
    struct Case {
        const char* what;
        QStringList lines;
        // Only the end is compared, since every text starts with the same header.
        QString tail;   // what the text ends with
    } cases[] = {
        {"the local player opens", {kJoin, kStart, "You rolled 6, alice rolled 1", "It's your turn to move.", "You move 13-7 8-7 "},
         "\r\n" + left(" 1)") + "61: 13/7 8/7 "},
        {"the opponent opens, mirrored", {kJoin, kStart, "You rolled 3, alice rolled 5", "alice makes the first move.",
                                          "alice moves 17-22 19-22 .", "You roll 6 and 2.", "You move 13-11 24-18 "},
         "\r\n" + left(" 1) 35: 8/3 6/3 ") + "62: 13/11 24/18 "},
        {"bar and off", {kJoin, kStart, "alice rolls 6 and 4.", "alice moves bar-4 20-off .", "You roll 5 and 1.", "You move bar-20 1-off "},
         "\r\n" + left(" 1) 64: 25/21 5/0 ") + "51: 25/20 1/0 "},
        {"a board line with the local side's bar at 0 mirrors the local moves", {kJoin, kStart,
             QString(kBoard).replace(":25:0:0:0:0:2:0:0:0", ":0:0:0:0:0:2:0:0:0"), "alice rolls 3 and 1.",
             "alice moves 8-5 6-5 .", "You roll 4 and 2.", "You move 17-21 19-21 "},
         "\r\n" + left(" 1) 31: 8/5 6/5 ") + "42: 8/4 6/4 "},
        {"dances of both sides", {kJoin, kStart, "alice rolls 6 and 6.", "alice can't move.", "You roll 5 and 5.", "You can't move."},
         "\r\n" + left(" 1) 66: ") + "55: "},
        {"the opponent's double and take", {kJoin, kStart, "alice doubles. Type 'accept' or 'reject'.",
                                            "You accept the double. The cube shows 2."},
         "\r\n" + left(" 1)  Doubles => 2") + " Takes"},
        {"the local double and the opponent's take",
         {kJoin, kStart, "You double. Please wait for alice to accept or reject.", "alice accepts the double. The cube shows 2."},
         "  Doubles => 2\r\n" + left(" 1)  Takes ")},
        {"the local player drops", {kJoin, kStart, "alice doubles. Type 'accept' or 'reject'.", "You give up. alice wins 1 point."},
         "\r\n" + left(" 1)  Doubles => 2") + " Drops\r\n" + left(" Wins 1 points")},
        {"the opponent drops", {kJoin, kStart, "You double. Please wait for alice to accept or reject.", "alice gives up. You win 1 point."},
         "  Doubles => 2\r\n" + left(" 1)  Drops") + "\r\n" + left("") + " Wins 1 points"},
        {"the opponent's win of the game and match",
         {kJoin, kStart, "alice wins the game and gets 2 points. Sorry.", "alice wins the 3 point match 3-0 ."},
         "\r\n Wins 2 points and the match"},
        {"the local win of a resigned game", {kJoin, kStart, "You accept and win 2 points.", "You win the 3 point match 3-0 ."},
         "\r\n" + left("") + " Wins 2 points and the match"},
        {"a forced move of the local player ends its turn",
         {kJoin, kStart, "alice rolls 3 and 1.", "alice moves 1-4 1-2 .", "You roll 6 and 5.",
          "The only possible move is 24-18 18-13 . more text", "You move 13-7 "},
         "\r\n" + left(" 1) 31: 24/21 24/23 ") + "65: 24/18 18/13 "},
        {"a forced move of the opponent", {kJoin, kStart, "alice rolls 6 and 5.", "The only possible move is 1-7 7-12 ."},
         "\r\n" + left(" 1) 65: 24/18 18/13 ")},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // On a mismatch the whole converted text is printed, taken from a second conversion of the
        // same lines.
        EXPECT_TRUE(converted(c.lines).endsWith(c.tail)) << converted(c.lines).toStdString();
    }
}

// Move numbers are right-aligned in two characters, so the ninth line reads " 9)" and the tenth
// "10)".
TEST(LogToMat, MoveNumbersFromTenOnHaveNoLeadingBlank)
{
    QStringList lines{kJoin, kStart};
    // Ten opponent turns with no local reply, so each takes its own numbered line, from 1 to 10.
    for (int i = 0; i < 10; ++i)
        lines << "alice rolls 6 and 5." << "alice moves 1-7 7-12 .";
    const QString text = converted(lines);
    EXPECT_TRUE(text.contains("\r\n 9) 65: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\n10) 65: ")) << text.toStdString();
}

TEST(LogToMat, HeaderPlayersLineAndLeftFieldWidth)
{
    EXPECT_EQ(converted({kJoin, kStart}), kHeader);
    // A name longer than the field is cut to the field's 33 characters.
    const QString longName = QString(40, 'n');
    const QString text = converted({"** Player " + longName + " has joined you for a 3 point match.",
                                    "Starting a new game with " + longName + "."});
    // The leading blank and 32 of the 40 characters fill the 33-character column. The name loses
    // its last 8 characters, " : 0" is dropped, and the local player's part follows directly.
    EXPECT_TRUE(text.endsWith("\r\n " + QString(32, 'n') + "You : 0")) << text.toStdString();
}

// The log begins mid-match with a game start but no join line, so the conversion fails and gives
// no partial text.
TEST(LogToMat, ALogWithoutMatchStartIsNoMatchLog)
{
    // Ten lines of a match whose first lines are missing.
    const QStringList lines{kStart, "You rolled 6, alice rolled 1", "It's your turn to move.", kBoard,
                            "You move 13-7 8-7 ", "alice rolls 4 and 2.", "alice moves 17-21 19-21 .",
                            "You roll 3 and 1.", "You move 8-5 6-5 ", "score in 3 point match: alice-0 You-1"};
    const LogToMatResult r = convertLogToMat(lines);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.text.isEmpty());
    // The error names the missing match start.
    EXPECT_EQ(r.error, "this is not a match log: no line starts a match");
}

// A log that begins where the server resumed a match this client did not record: the
// match starts at the loaded score. The game under way began before the log, so only its
// result is written, as the first game at that score; the games after it are whole.
TEST(LogToMat, AResumedMatchStartsAtItsLoadedScore)
{
    // On a resume the points line that names the local account gives the "You" score. Here that is
    // 2 against the opponent's 0 in a 3 point match, which is what the header shows.
    const QStringList resume{"You are now playing with dave. Your running match was loaded.", "turn: ivan.",
                             "match length: 3", "points for user ivan: 2", "points for user dave: 0"};
    const QString header = " 3 point match\r\n\r\n Game 1\r\n" + left(" dave : 0") + "You : 2";
    struct Case {
        const char* what;
        bool fibsWords;   // "points for ivan: 2", not "points for user ivan: 2"
        QStringList rest;
        // The whole expected text. When the resume falls between games it is the header alone,
        // since the new game has no moves yet.
        QString text;
    } cases[] = {
        {"the resumed game ends the match", false,
         {"board:You:dave:3:2:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:0:0:0:0:1:0:0:0:1:-1:0:25:0:0:0:0:2:0:0:0",
          "You roll 6 and 5.", "You move 24-18 18-13 ", "dave rolls 3 and 1.", "dave moves 1-4 1-2 .",
          "You win the game and get 1 point. Congratulations!", "You win the 3 point match 3-0 ."},
         header + "\r\n" + left("") + " Wins 1 points and the match"},
        {"FIBS's points lines, a drop, then a whole game", true,
         {"dave doubles. Type 'accept' or 'reject'.", "You give up. dave wins 1 point.",
          "score in 3 point match: dave-1 You-2", "Starting a new game with dave.", "You rolled 6, dave rolled 1",
          "It's your turn to move.", "You move 13-7 8-7 "},
         header + "\r\n" + left(" Wins 1 points") + "\r\n\r\n Game 2\r\n" + left(" dave : 1") + "You : 2\r\n"
             + left(" 1)") + "61: 13/7 8/7 "},
        {"resumed between two games", false, {"Starting a new game with dave."}, header},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = resume;
        if (c.fibsWords)
            lines.replaceInStrings("points for user ", "points for ");
        EXPECT_EQ(converted(lines + c.rest), c.text);
    }
    // Within a log that holds the match's start, a resume is only one more line.
    EXPECT_EQ(converted(QStringList{kJoin, kStart} + resume), kHeader);
}

// The loaded score is You 2, opponent 1, in a 5 point match. The opponent drops a 2 cube, which
// gives You 3. In the second game the opponent wins 2, so GNU Backgammon must report 3 to 3 after
// 2 games.
TEST(LogToMat, GnubgImportsAResumedMatchFromItsLoadedScore)
{
    const QStringList lines{"You are now playing with dave. Your running match was loaded.", "turn: ivan.",
                            "match length: 5", "points for user ivan: 2", "points for user dave: 1",
                            "You double. Please wait for dave to accept or reject.", "dave gives up. You win 1 point.",
                            "score in 5 point match: dave-1 You-3", "Starting a new game with dave.",
                            "You rolled 6, dave rolled 1", "It's your turn to move.", "You move 13-7 8-7 ",
                            "dave accepts and wins 2 points."};
    const QString out = gnubgReads(lines);
    EXPECT_TRUE(out.contains("The score (after 2 games) is: dave 3, You 3 (match to 5 points")) << out.toStdString();
    EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
}

// A match begun at a saved position: its first game did not start from the start, so
// only its result is written, at the score the position gave; the games after it whole.
TEST(LogToMat, AMatchFromASavedPositionStartsWithThatGamesResult)
{
    // The score line after the saved-position start gives You 3, opponent 1. The opponent's win of
    // 1 makes 2 and the 3 points of game 2 make 5. "6 , " with a blank before the comma still
    // reads as the opening roll 61.
    const QStringList lines{"** Player GnuBG has joined you for a 5 point match.", "Starting a game from a saved position.",
                            "score in 5 point match: You-3 GnuBG-1", "You roll 6 and 5.", "You move 6-off 5-off ",
                            "GnuBG rolls 2 and 1.", "GnuBG moves 24-off 24-off ",
                            "GnuBG wins the game and gets 1 point. Sorry.", "score in 5 point match: You-3 GnuBG-2",
                            "Starting a new game with GnuBG.", "You rolled 6 , GnuBG rolled 1", "It's your turn to move.",
                            "You move 13-7 8-7 ", "GnuBG accepts and wins 3 points."};
    // The first game holds only its result, in the left column because the opponent won it. Game 2
    // starts at 2 to 3.
    EXPECT_EQ(converted(lines), " 5 point match\r\n\r\n Game 1\r\n" + left(" GnuBG : 1") + "You : 3\r\n"
                                    + left(" Wins 1 points") + "\r\n\r\n Game 2\r\n" + left(" GnuBG : 2")
                                    + "You : 3\r\n" + left(" 1)") + "61: 13/7 8/7 \r\n" + left(" Wins 3 points"));
    const QString out = gnubgReads(lines);
    EXPECT_TRUE(out.contains("The score (after 2 games) is: GnuBG 5, You 3 (match to 5 points")) << out.toStdString();
    EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
}

TEST(LogToMat, ASecondMatchStartDiscardsWhatCameBefore)
{
    // The second join and start discard the first game and its roll, leaving only the header.
    EXPECT_EQ(converted({kJoin, kStart, "alice rolls 3 and 1.", kJoin, kStart}), kHeader);
}

TEST(LogToMat, NoiseAddsNothing)
{
    // Blank lines, dots, kibitzing and a resign offer match no pattern. With no game start the
    // text is only the length line.
    EXPECT_EQ(converted({kJoin, "", "...", "bob kibitzes: nice roll", "alice wants to resign. You will win 2 points."}),
              " 3 point match");
}

TEST(LogToMat, ANonNumberWhereAScoreBelongsFailsTheConversion)
{
    const LogToMatResult r = convertLogToMat({kJoin, "score in 3 point match: alice-x You-0"});
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.text.isEmpty());
    EXPECT_EQ(r.error, "line 2: \"x\" is no number");
}

namespace {
// Doubles taken in turn, alice's first, as FIBS tells them.
QStringList takenDoubles(int count)
{
    // Each double adds two lines, so count doubles make 2 + 2 × count lines. Even rounds are the
    // opponent's double with the local take, and odd rounds the reverse.
    QStringList lines{kJoin, kStart};
    // The cube is kept in 64 bits so that the refused values 2^31 and 2^32 can still be written
    // into the lines.
    qint64 cube = 1;
    for (int i = 0; i < count; ++i) {
        cube *= 2;
        if (i % 2 == 0)
            lines << "alice doubles. Type 'accept' or 'reject'."
                  << QStringLiteral("You accept the double. The cube shows %1.").arg(cube);
        else
            lines << "You double. Please wait for alice to accept or reject."
                  << QStringLiteral("alice accepts the double. The cube shows %1.").arg(cube);
    }
    return lines;
}
} // namespace

TEST(LogToMat, TheCubeGoesUpTo2To30AndNoFurther)
{
    struct Case {
        int doubles;
        QString tail;   // empty: refused
    } cases[] = {
        {29, "\r\n" + left("29)  Doubles => 536870912") + " Takes"},
        {30, "  Doubles => 1073741824\r\n" + left("30)  Takes ")},
        {31, QString()},
        {32, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubles);
        const LogToMatResult r = convertLogToMat(takenDoubles(c.doubles));
        if (c.tail.isEmpty()) {
            EXPECT_FALSE(r.ok());
            EXPECT_TRUE(r.text.isEmpty());
            EXPECT_EQ(r.error, QStringLiteral("line %1: a double of a cube of 1073741824 passes the largest cube, 2^30")
                                   .arg(2 + 2 * 30 + 1));
        } else {
            EXPECT_TRUE(r.ok()) << r.error.toStdString();
            EXPECT_TRUE(r.text.endsWith(c.tail)) << r.text.right(120).toStdString();
        }
    }
}

// The cube goes to 2 and then 4. The local redouble to 8 is dropped, which wins the 4 the cube
// showed, so the 3 point match ends 4 to 0 after one game.
TEST(LogToMat, GnubgImportsAGameOfRedoublesAndItsDrop)
{
    const QStringList lines{kJoin, kStart, "You rolled 3, alice rolled 5", "alice makes the first move.",
                            "alice moves 17-22 19-22 .",
                            "You double. Please wait for alice to accept or reject.",
                            "alice accepts the double. The cube shows 2.", "You roll 6 and 2.", "You move 13-11 24-18 ",
                            "alice doubles. Type 'accept' or 'reject'.", "You accept the double. The cube shows 4.",
                            "alice rolls 6 and 4.", "alice moves 1-7 1-5 .",
                            "You double. Please wait for alice to accept or reject.",
                            "alice gives up. You win 4 points.", "You win the 3 point match 4-0 ."};
    const QString out = gnubgReads(lines);
    EXPECT_TRUE(out.contains("The score (after 1 game) is: alice 0, You 4 (match to 3 points")) << out.toStdString();
    EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
}

// The callback fires once for each input line, and eight lines give percentages in steps of 1/8.
TEST(LogToMat, ProgressRunsToOneHundred)
{
    std::vector<int> seen;
    convertLogToMat({kJoin, kStart, "x", "y", "z", "w", "v", "u"}, [&](int p) { seen.push_back(p); });
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen.front(), 12);   // 12.5 goes to the even number
    EXPECT_EQ(seen[2], 38);        // 37.5 likewise
    EXPECT_EQ(seen.back(), 100);
}
