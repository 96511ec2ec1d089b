#include "session/line_cutter.h"
#include "session/session_flags.h"
#include "session_fakes.h"
#include "support/qt_print.h"

#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>
#include <gtest/gtest.h>

namespace {

// A who-information line as the server sends it: number, name, opponent, watching,
// ready, away, rating, experience, idle, login time, host, client, e-mail.
const QString kWhoLine = QStringLiteral("5 alice - - 1 0 1912.15 827 8 1040515752 host.example.org BrenvokeX -");

struct CutCase {
    const char* name;
    QStringList chunks;
    QStringList lines;
    QString heldTail;
};

struct CutterTest : ::testing::Test {
    EventLog log;
    RecordingInput input{log};
    FakeSender sender{log};
    FakeDelay delay{log};
    FakeLobby lobby{log};
    FakeTerminal terminal{log};
    SessionFlags flags;
    LineCutter cutter{input, sender, delay, lobby, terminal, flags};

    void feed(const QStringList& chunks)
    {
        for (const QString& c : chunks)
            cutter.processFibsString(c);
    }
    QStringList lines() const { return log.of("line"); }

    // The chunks of one case on a fresh connection, after the who queries went out.
    void expectCut(const CutCase& c)
    {
        SCOPED_TRACE(c.name);
        log.events.clear();
        cutter.clear();
        flags.whoQueriesSent = true;
        feed(c.chunks);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(cutter.heldTail(), c.heldTail);
    }
};


TEST_F(CutterTest, ThePlayerViewsAreHeldWhileAChunkIsCut)
{
    // A flood of who lines reaches the grids once, after the chunk that brought them.
    lobby.logsHolds = true;
    flags.whoQueriesSent = true;
    feed({kWhoLine + "\r\n8 bob bob logs out.\r\n" + kWhoLine + "\r\n"});
    EXPECT_EQ(log.events, (QStringList{"player-views:held", "line:" + kWhoLine, "line:8 bob bob logs out.",
                                       "line:" + kWhoLine, "player-views:let go"}));
}

TEST_F(CutterTest, CutsChunksIntoWholeLines)
{
    const QString whoHead = kWhoLine.left(kWhoLine.indexOf(" 0 1912")); // five fields
    const QString whoNine = kWhoLine.left(kWhoLine.indexOf(" 1040515752")); // nine fields
    const CutCase cases[] = {
        {"two lines", {"abc def\r\nxyz\r\n"}, {"abc def", "xyz"}, ""},
        {"a chunk of CR LF alone", {"\r\n"}, {}, ""},
        {"blank lines give nothing", {"a\r\n\r\n\r\nb\r\n"}, {"a", "b"}, ""},
        {"LF and CR alone end lines too", {"a\nb\rc\r\r\n"}, {"a", "b", "c"}, ""},
        {"CR LF split between chunks", {"abc\r", "\ndef\r\n"}, {"abc", "def"}, ""},
        {"who line cut after five fields", {whoHead, kWhoLine.mid(whoHead.size()) + "\r\n"}, {kWhoLine}, ""},
        {"who line cut after nine fields is joined as well",
         {whoNine, kWhoLine.mid(whoNine.size()) + "\r\n"}, {kWhoLine}, ""},
        {"short who piece is not glued to the next line", {"5 word\r\nfoo bar\r\n"}, {"5 word", "foo bar"}, ""},
        {"any line cut between chunks is joined",
         {"You're now watc", "hing alice.\r\n"}, {"You're now watching alice."}, ""},
        {"a line cut three times", {"bo", "ard:You", ":alice:5\r\n"}, {"board:You:alice:5"}, ""},
        {"unterminated tail is held", {"abc\r\nhalf a li"}, {"abc"}, "half a li"},
        {"login prompt goes at once", {"Welcome.\r\nlogin: "}, {"Welcome.", "login: "}, ""},
        {"login prompt cut between chunks", {"\r\nlog", "in: "}, {"login: "}, ""},
        {"sign-up prompt goes at once", {"Please give your password: "}, {"Please give your password: "}, ""},
        {"prompt text inside a line is no prompt", {"xlogin: "}, {}, "xlogin: "},
    };
    for (const CutCase& c : cases)
        expectCut(c);
}

// A board line as the server sends it: "board", the two players and 50 numbers; its
// last field, the count of redoubles, is 0 here.
const QString kBoard = QStringLiteral(
    "board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");
// The same with a count of 1.
const QString kBoardOne = kBoard.chopped(1) + "1";
const QString kWhoAnother = QStringLiteral("5 anotherplayer - - 0 0 1439.79 1 1 1040247533 host.example.org - -");

// The server at times runs the next line into a board line without a line end: the
// board's 53 fields, whose last is one digit, and the rest as a line of its own.
TEST_F(CutterTest, BoardLineRunIntoTheNextLineIsCutAfterItsLastField)
{
    const CutCase cases[] = {
        {"a board line alone", {kBoard + "\r\n"}, {kBoard}, ""},
        {"a board line with a blank after it", {kBoard + " \r\n"}, {kBoard + " "}, ""},
        {"a board line whose count has two digits", {kBoard.chopped(1) + "12\r\n"}, {kBoard.chopped(1) + "12"}, ""},
        {"a who line run into it", {kBoard + kWhoAnother + "\r\n"}, {kBoard, kWhoAnother}, ""},
        {"a who line run into a count of 1", {kBoardOne + kWhoAnother + "\r\n"}, {kBoardOne, kWhoAnother}, ""},
        {"text run into a count of 1", {kBoardOne + "Some other message\r\n"}, {kBoardOne, "Some other message"}, ""},
        {"the end of the who list run into it", {kBoard + "6\r\n"}, {kBoard, "6"}, ""},
        {"a shout run into it", {kBoard + "13 alice hello\r\n"}, {kBoard, "13 alice hello"}, ""},
        {"a board line run into another", {kBoard + kBoardOne + "You roll 3 and 1.\r\n"},
         {kBoard, kBoardOne, "You roll 3 and 1."}, ""},
        {"the run-in line split between chunks", {kBoard + "5 another", "player - -\r\n"},
         {kBoard, "5 anotherplayer - -"}, ""},
        {"a short board line is left to the board reader", {"board:You:bob:3 text\r\n"}, {"board:You:bob:3 text"}, ""},
        {"a last field that is no number is left to it too", {kBoard.chopped(1) + "x y\r\n"},
         {kBoard.chopped(1) + "x y"}, ""},
        {"a line that merely mentions a board", {"board is " + kBoard + "5 x\r\n"}, {"board is " + kBoard + "5 x"}, ""},
    };
    for (const CutCase& c : cases)
        expectCut(c);
}

// The end of the first who list counts also when it came run into a board line.
TEST_F(CutterTest, WhoQueriesAfterAListEndRunIntoABoardLine)
{
    feed({kBoard + "6\r\n"});
    EXPECT_EQ(log.events.mid(0, 3), (QStringList{"line:" + kBoard, "line:6", "send:who "}));
    EXPECT_TRUE(flags.whoQueriesSent);
}

// A small login burst, cut in two at every byte position and once into single bytes:
// the same lines, in the same order, each once.
TEST_F(CutterTest, SameLinesWhereverTheBurstIsCut)
{
    flags.whoQueriesSent = true;
    const QString burst = QStringLiteral(
        "1 alice 1041253132 host.example.org\r\n"
        "2 alice 1 1 0 0 0 0 1 1 2396 0 1 0 1 3457.85 0 0 0 0 0 Europe/Berlin\r\n"
        "3\r\n"
        "+--------------------------------------+\r\n"
        "4\r\n")
        + kWhoLine + QStringLiteral("\r\n6\r\nlogin: ");
    feed({burst});
    const QStringList whole = lines();
    ASSERT_EQ(whole.size(), 8);

    for (qsizetype cut = 0; cut <= burst.size(); ++cut) {
        SCOPED_TRACE(cut);
        log.events.clear();
        feed({burst.left(cut), burst.mid(cut)});
        EXPECT_EQ(lines(), whole);
        EXPECT_TRUE(cutter.heldTail().isEmpty());
    }

    log.events.clear();
    for (QChar c : burst)
        cutter.processFibsString(QString(c));
    EXPECT_EQ(lines(), whole);
}

// Over a slow link a line arrives in pieces with pauses between them longer than the
// half second a person waits for a prompt: it is one line all the same, handed on when
// its end comes, whatever the event loop did meanwhile.
TEST_F(CutterTest, AnUnfinishedLineWaitsForItsEndThroughPauses)
{
    flags.whoQueriesSent = true;
    constexpr int kLatePacketMs = 600;
    feed({"13 ann hel"});
    QTest::qWait(kLatePacketMs);
    EXPECT_TRUE(lines().isEmpty()) << lines().join('|').toStdString();
    feed({"lo all\r\n12 bob"});
    QTest::qWait(kLatePacketMs);
    EXPECT_EQ(lines(), QStringList{"13 ann hello all"});
    EXPECT_EQ(cutter.heldTail(), "12 bob");
    feed({" hi\r\n"});
    EXPECT_EQ(lines(), (QStringList{"13 ann hello all", "12 bob hi"}));
    EXPECT_TRUE(cutter.heldTail().isEmpty());
}

// The server's last text before the connection ended may lack its line end; what the
// session does at the end follows it.
TEST_F(CutterTest, TheEndOfTheConnectionHandsOnTheHeldTail)
{
    flags.whoQueriesSent = true;
    feed({"abc\r\nbob logs out. The game was sa", "ved."});
    EXPECT_EQ(lines(), QStringList{"abc"});
    cutter.connectionEnded([&] { log.add("ended"); });
    EXPECT_EQ(log.events, (QStringList{"line:abc", "line:bob logs out. The game was saved.", "ended"}));
    EXPECT_TRUE(cutter.heldTail().isEmpty());
    cutter.connectionEnded();
    EXPECT_EQ(lines().size(), 2);
}

// A connection that ends while a line is handed on (here inside the who queries'
// wait) is handled after the chunks that came before its end, and its tail.
TEST_F(CutterTest, AnEndDuringAWaitFollowsTheChunksBeforeIt)
{
    delay.duringNextWait = [&] {
        cutter.processFibsString("ial line\r\nlast");
        cutter.connectionEnded([&] { log.add("ended"); });
        EXPECT_FALSE(log.events.contains("ended"));
    };
    feed({"6\r\nafter\r\npart"});
    EXPECT_EQ(log.events.filter(QRegularExpression("^(line:|ended)")),
              (QStringList{"line:6", "line:after", "line:partial line", "line:last", "ended"}));
    EXPECT_TRUE(cutter.heldTail().isEmpty());
}

// A new connection begun before the old one's end was handled drops that end.
TEST_F(CutterTest, ANewConnectionDropsTheOldOnesEnd)
{
    delay.duringNextWait = [&] {
        cutter.processFibsString("old\r\n");
        cutter.connectionEnded([&] { log.add("ended"); });
        cutter.clear();
        cutter.processFibsString("new\r\n");
    };
    feed({"6\r\n"});
    EXPECT_EQ(log.events.filter(QRegularExpression("^(line:|ended)")), (QStringList{"line:6", "line:new"}));
}

TEST_F(CutterTest, NewConnectionDropsTheHeldTail)
{
    flags.whoQueriesSent = true;
    feed({"half a li"});
    cutter.clear();
    feed({"1 alice 1041253132 host\r\n"});
    EXPECT_EQ(lines(), (QStringList{"1 alice 1041253132 host"}));
}

TEST_F(CutterTest, WhoQueriesAfterTheFirstWhoListOnly)
{
    feed({kWhoLine + "\r\n6\r\nafter\r\n"});
    const QStringList expected = {
        "line:" + kWhoLine, "line:6",
        "send:who ", "send:who ready", "wait:1200", "send:who playing", "wait:1200",
        "who-list-loaded", "player-lists:shown",
        "line:after",
    };
    EXPECT_EQ(log.events, expected);
    EXPECT_TRUE(flags.whoQueriesSent);

    // A later list, also on a later connection of the same run, sends nothing.
    log.events.clear();
    cutter.clear();
    feed({"6\r\n"});
    EXPECT_EQ(log.events, (QStringList{"line:6"}));
}

TEST_F(CutterTest, ChunksArrivingDuringAWaitFollowInOrder)
{
    delay.duringNextWait = [&] { cutter.processFibsString("ial line\r\nlate\r\n"); };
    feed({"6\r\nafter\r\npart"});
    EXPECT_EQ(lines(), (QStringList{"6", "after", "partial line", "late"}));
    EXPECT_TRUE(cutter.heldTail().isEmpty());
}

// A server that never ends its line: the held tail stays at the cap whatever arrives,
// the text up to the cap goes on as one line with one report, the rest of that line
// is dropped, and the next line is whole again.
TEST_F(CutterTest, EndlessLineIsCutAtTheCap)
{
    flags.whoQueriesSent = true;
    const QString block(4096, QLatin1Char('x'));
    constexpr qsizetype kTotal = 16 * 1024 * 1024;
    qsizetype longestTail = 0;
    feed({"before\r\n"});
    for (qsizetype fed = 0; fed < kTotal; fed += block.size()) {
        cutter.processFibsString(block);
        longestTail = std::max(longestTail, cutter.heldTail().size());
    }
    EXPECT_EQ(longestTail, LineCutter::kMaxLineLength);
    feed({"y\r\nafter\r\n"});

    const QStringList got = lines();
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got.at(0), "before");
    EXPECT_EQ(got.at(1), QString(LineCutter::kMaxLineLength, QLatin1Char('x')));
    EXPECT_EQ(got.at(2), "after");
    EXPECT_EQ(log.of("terminal").size(), 1);
    EXPECT_TRUE(cutter.heldTail().isEmpty());
}

struct CapCase {
    const char* name;
    qsizetype length;   // of the one line, sent whole in one chunk or in two
    bool inTwoChunks;
    qsizetype passed;   // characters of it that reach the dispatcher
    int reports;
};

TEST_F(CutterTest, LinesUpToTheCapPassWhole)
{
    constexpr qsizetype cap = LineCutter::kMaxLineLength;
    const CapCase cases[] = {
        {"exactly the cap", cap, false, cap, 0},
        {"exactly the cap, in two chunks", cap, true, cap, 0},
        {"one past the cap", cap + 1, false, cap, 1},
        {"one past the cap, in two chunks", cap + 1, true, cap, 1},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.events.clear();
        cutter.clear();
        flags.whoQueriesSent = true;
        const QString text = QString(c.length, QLatin1Char('z')) + "\r\nnext\r\n";
        if (c.inTwoChunks)
            feed({text.left(c.length / 2), text.mid(c.length / 2)});
        else
            feed({text});
        EXPECT_EQ(lines(), (QStringList{QString(c.passed, QLatin1Char('z')), "next"}));
        EXPECT_EQ(log.of("terminal").size(), c.reports);
    }
}

// A dispatcher that takes a millisecond a line, as a busy window might: a burst then
// takes more than a turn.
struct SlowInput : LineInput {
    QStringList lines;
    void splitFibString(const QString& text) override
    {
        QThread::msleep(1);
        lines << text;
    }
};

QStringList numbered(const QString& name, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << name + QLatin1Char(' ') + QString::number(i);
    return lines;
}

QString asText(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

struct BurstTest : ::testing::Test {
    EventLog log;
    SlowInput input;
    FakeSender sender{log};
    FakeDelay delay{log};
    FakeLobby lobby{log};
    FakeTerminal terminal{log};
    SessionFlags flags;
    std::unique_ptr<LineCutter> cutter = std::make_unique<LineCutter>(input, sender, delay, lobby, terminal, flags);

    BurstTest()
    {
        flags.whoQueriesSent = true;
        lobby.logsHolds = true;
    }
    bool drained() { return QTest::qWaitFor([&] { return cutter->idle(); }, 30000); }
};

// While the reader still holds received text, the player views stay held from one of
// its slices to the next: a who flood reaches the grids once, after its last slice.
TEST_F(BurstTest, ThePlayerViewsStayHeldWhileTheReaderHoldsMore)
{
    bool more = true;
    cutter = std::make_unique<LineCutter>(input, sender, delay, lobby, terminal, flags, nullptr, [&] { return more; });
    cutter->processFibsString(kWhoLine + "\r\n");
    cutter->processFibsString(kWhoLine + "\r\n");
    EXPECT_EQ(log.events, QStringList{"player-views:held"});
    more = false;
    cutter->processFibsString("8 alice alice logs out.\r\n");
    EXPECT_EQ(log.events, (QStringList{"player-views:held", "player-views:let go"}));
    EXPECT_EQ(input.lines, (QStringList{kWhoLine, kWhoLine, "8 alice alice logs out."}));
}

// A burst goes on in turns, the event loop running between them; text that arrives
// meanwhile and the end of the connection follow it; every line once, in order; the
// player views held once for the whole burst.
TEST_F(BurstTest, IsHandedOnInTurnsWithNothingLostOrReordered)
{
    const QStringList burst = numbered("line", 300);
    int ticksBetween = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        ticksBetween += input.lines.size() > 0 && input.lines.size() < burst.size();
    });
    probe.start(0);

    cutter->processFibsString(asText(burst));
    // Each line takes a millisecond: the first turn ends after its least number of lines.
    EXPECT_EQ(input.lines.size(), LineCutter::kTurnLines);
    EXPECT_FALSE(cutter->idle());
    EXPECT_GT(cutter->backlog(), 0);
    cutter->processFibsString("late 0\r\nlate ");
    cutter->processFibsString("1\r\nthe last words");
    cutter->connectionEnded([&] { log.add("ended", QString::number(input.lines.size())); });
    EXPECT_EQ(input.lines.size(), LineCutter::kTurnLines);
    EXPECT_FALSE(log.events.contains("ended"));

    ASSERT_TRUE(drained());
    EXPECT_EQ(input.lines, burst + QStringList({"late 0", "late 1", "the last words"}));
    EXPECT_GT(ticksBetween, 0);
    EXPECT_EQ(log.events, (QStringList{"player-views:held", "player-views:let go", "ended:303"}));
    EXPECT_EQ(cutter->backlog(), 0);
    EXPECT_FALSE(flags.laterLinesWaiting);
}

// A line of a burst that waits with events processed (the who queries after the end
// of the first who list): text that arrives during the wait comes after the rest of
// the burst, which arrived before it.
TEST_F(BurstTest, AWaitInsideALineKeepsTheServersOrder)
{
    flags.whoQueriesSent = false;
    delay.duringNextWait = [&] {
        QTest::qWait(30);
        cutter->processFibsString("during\r\n");
    };
    const QStringList before = numbered("before", 100);
    const QStringList after = numbered("after", 100);
    cutter->processFibsString(asText(before + QStringList{"6"} + after));
    ASSERT_TRUE(drained());
    EXPECT_EQ(input.lines, before + QStringList({"6"}) + after + QStringList({"during"}));
    EXPECT_EQ(log.of("send"), (QStringList{"who ", "who ready", "who playing"}));
}

// A new connection drops the old one's burst still to be cut, and so does the end of
// the cutter itself; the player views are let go either way.
TEST_F(BurstTest, ANewConnectionOrTheCuttersEndDropsTheRestOfABurst)
{
    cutter->processFibsString(asText(numbered("old", 300)));
    ASSERT_FALSE(cutter->idle());
    cutter->clear();
    EXPECT_TRUE(cutter->idle());
    QTest::qWait(50);
    EXPECT_EQ(input.lines, numbered("old", LineCutter::kTurnLines));
    cutter->processFibsString("new\r\n");
    EXPECT_EQ(input.lines.back(), "new");
    EXPECT_EQ(log.events, (QStringList{"player-views:held", "player-views:let go", "player-views:held",
                                       "player-views:let go"}));

    input.lines.clear();
    log.events.clear();
    cutter->processFibsString(asText(numbered("gone", 300)));
    cutter.reset();
    QTest::qWait(50);
    EXPECT_EQ(input.lines.size(), LineCutter::kTurnLines);
    EXPECT_EQ(log.events, (QStringList{"player-views:held", "player-views:let go"}));
}

} // namespace

// While a line is handed on, the flags tell whether text of later lines has arrived
// already: the rest of its chunk, or a chunk that came while the line was handled.
TEST(CutterLaterLines, TellWhetherLaterLinesWait)
{
    const QString board = QStringLiteral(
        "board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");
    struct Case {
        const char* name;
        QStringList chunks;
        QStringList seen;   // each line, "+" when later text waited behind it
    };
    const Case cases[] = {
        {"a burst: every line but the last", {"a\r\nb\r\nc\r\n"}, {"a +", "b +", "c ."}},
        {"line ends alone after the last line", {"a\r\n\r\n\r\n"}, {"a ."}},
        {"the start of a later line", {"a\r\nlat"}, {"a +"}},
        {"each chunk on its own", {"a\r\n", "b\r\n"}, {"a .", "b ."}},
        {"a board line with text run into it", {board + "Some text\r\n"}, {board + " +", "Some text ."}},
        {"a chunk that came while the line was handled", {"wait\r\n"}, {"wait +", "late ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        FakeSender sender{log};
        FakeDelay delay{log};
        FakeLobby lobby{log};
        FakeTerminal terminal{log};
        SessionFlags flags;
        flags.whoQueriesSent = true;
        struct Seen : LineInput {
            SessionFlags& flags;
            std::function<void(const QString&)> arrive;
            QStringList lines;
            explicit Seen(SessionFlags& f) : flags(f) {}
            void splitFibString(const QString& text) override
            {
                if (text == QLatin1String("wait"))
                    arrive(QStringLiteral("late\r\n"));
                lines << text + (flags.laterLinesWaiting ? QStringLiteral(" +") : QStringLiteral(" ."));
            }
        } seen{flags};
        LineCutter cutter{seen, sender, delay, lobby, terminal, flags};
        seen.arrive = [&cutter](const QString& chunk) { cutter.processFibsString(chunk); };
        for (const QString& chunk : c.chunks)
            cutter.processFibsString(chunk);
        EXPECT_EQ(seen.lines, c.seen);
        EXPECT_FALSE(flags.laterLinesWaiting);
    }
}
