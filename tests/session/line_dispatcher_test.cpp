#include "session/line_dispatcher.h"
#include "session/server_line.h"

#include "game/game_state.h"
#include "game/match_lines.h"
#include "session/session_flags.h"
#include "session_fakes.h"
#include "support/arranged_state.h"
#include "support/qt_print.h"
#include "base/settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kWhoLine = QStringLiteral("5 alice - - 1 0 1912.15 827 8 1040515752 host.example.org BrenvokeX -");
const QString kBoardLine = QStringLiteral(
    "board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");

void writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

struct DispatcherTest : ::testing::Test {
    QTemporaryDir dataDir;
    QTemporaryDir programDir;
    EventLog log;
    FakeSender sender{log};
    FakeDelay delay{log};
    FakeUi ui{log};
    FakeTerminal terminal{log};
    FakeWav sounds{log};
    FakeLobby lobby{log};
    RecordingMatch board{log, ui};
    GameState& game = arrangedState(board);   // arranged and checked directly
    FakeFilter filter{log};
    FakeRecords records{log};
    SessionFlags flags;
    MatchLines matchLines;
    Settings settings;
    std::unique_ptr<LineDispatcher> dispatcher = make();

    std::unique_ptr<LineDispatcher> make()
    {
        auto d = std::make_unique<LineDispatcher>(
            flags, matchLines, settings, SessionPaths{dataDir.path() + "/", programDir.path()},
            DispatcherParts{sender, delay, ui, terminal, sounds, lobby, board, filter, records,
                            [this] { log.add("login-hidden"); }});
        return d;
    }
    QStringList run(const QString& line)
    {
        log.events.clear();
        dispatcher->splitFibString(line);
        return log.events;
    }
};

struct LineCase {
    QString line;
    QStringList events;
};

void expectEvents(DispatcherTest& t, const LineCase& c)
{
    SCOPED_TRACE(c.line.toStdString());
    EXPECT_EQ(t.run(c.line), c.events);
}

TEST_F(DispatcherTest, NumberedLines)
{
    const LineCase cases[] = {
        {"1 alice 1041253132 host.example.org", {}},
        {"3", {"login-hidden"}},
        {"3 extra", {}},
        {"4", {}},
        {kWhoLine, {"player-add:" + kWhoLine}},
        {"5 alice - - 1", {}},
        {"8 bob bob drops connection.", {"player-remove:8 bob bob drops connection."}},
        {"8", {}},
        {"7 bob bob logs in.", {}}, // no sound file for bob
        {"42 no such line number", {}},
        // A number after blanks is text: the drawn board's point numbers.
        {"    13 14 15 16 17 18       19 20 21 22 23 24", {"filter:    13 14 15 16 17 18       19 20 21 22 23 24"}},
        {" " + kWhoLine, {"filter: " + kWhoLine}},
        {"6", {"status:Welcome ..."}},
        {"6", {}}, // once per run
    };
    for (const LineCase& c : cases)
        expectEvents(*this, c);
}

struct OwnInfoCase {
    const char* name;
    QString line;
    bool connected;
    QStringList events;
};

TEST_F(DispatcherTest, OwnInformationSendsTheTogglesThatAreOff)
{
    // Fields: 6 automove, 13 moreboards, 15 notify, 18 ready.
    const QStringList loading = {"status:Loading Player List..."};
    const OwnInfoCase cases[] = {
        {"automove off, not ready", "2 alice 1 1 0 0 0 0 1 1 2396 0 1 0 1 3457.85 0 0 0 0 0 Europe/Berlin", true,
         QStringList{"ready-picture:off", "send:toggle automove ", "wait:200"} + loading},
        {"all three off, ready", "2 alice 1 1 0 0 0 0 1 1 2396 0 0 0 0 3457.85 0 1 0 0 0 Europe/Berlin", true,
         QStringList{"ready-picture:on", "send:toggle automove ", "wait:200", "send:toggle moreboards ", "wait:200",
                     "send:toggle notify ", "wait:200"}
             + loading},
        {"all three off, not connected", "2 alice 1 1 0 0 0 0 1 1 2396 0 0 0 0 3457.85 0 1 0 0 0 Europe/Berlin", false,
         QStringList{"ready-picture:on"} + loading},
        {"all on", "2 alice 1 1 0 1 0 0 1 1 2396 0 1 0 1 3457.85 0 1 0 0 0 Europe/Berlin", true,
         QStringList{"ready-picture:on"} + loading},
    };
    for (const OwnInfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        flags.initOutput = true;
        sender.connected = c.connected;
        EXPECT_EQ(run(c.line), c.events);
        EXPECT_FALSE(flags.initOutput);
    }

    flags.initOutput = true;
    EXPECT_EQ(run("2 alice 1 1 0 0 0 0 1 1 2396 0 0 0 0 3457.85 0 1 0 0 0"), QStringList{}); // 21 tokens
    EXPECT_TRUE(flags.initOutput);
}

TEST_F(DispatcherTest, LoginSoundOnlyForServerNames)
{
    writeFile(dataDir.filePath("bob.wav"));
    writeFile(dataDir.filePath("bob.old.wav"));
    writeFile(dataDir.filePath("sub/bob.wav"));
    const LineCase cases[] = {
        {"7 bob bob logs in.", {"sound:" + dataDir.filePath("bob.wav")}},
        {"7 bob.old bob logs in.", {}},
        {"7 sub/bob bob logs in.", {}},
        {"7 ../bob x logs in.", {}},
        {"7 bob bob logs in again.", {}}, // six tokens
    };
    for (const LineCase& c : cases)
        expectEvents(*this, c);
}

// Every talk line goes to the lobby with its facts, whoever speaks (the lobby holds the
// gag list and picks the pane); a line without its words says so, and a stored message
// with a bad time goes no further.
TEST_F(DispatcherTest, TalkLines)
{
    flags.isOnline = true;
    lobby.gagged = {"carl"};
    const LineCase cases[] = {
        {"17 hello", {"talk:shout You| hello"}},
        {"13 bob hello there", {"talk:shout bob| hello there"}},
        {"13 bob", {"talk:shout bob|(uncut)"}},
        {"13 carl hello", {"talk:shout carl| hello"}},
        {"19 good luck", {"talk:kibitz You| good luck"}},
        {"15 bob nice roll", {"talk:kibitz bob| nice roll"}},
        {"15 carl nice roll", {"talk:kibitz carl| nice roll"}},
        {"14 carl psst", {"talk:whisper carl| psst"}},
        {"14 carl", {"talk:whisper carl|(uncut)"}},
        {"18 psst", {"talk:whisper You| psst"}},
        {"10 bob", {"talk:delivered | bob"}},
        {"11 bob", {"talk:saved | bob"}},
        {"9 bob 1040515752 hello, how: are you", {"talk:stored bob| hello, how: are you"}},
        {"9 carl 1040515752 hi there", {"talk:stored carl| hi there"}},
        {"9 bob soon hi there", {"terminal:Error in splitfibstring message time is not a number: soon"}},
        {"12 bob hi there", {"talk:say bob to bob| hi there"}},
        {"16 bob fine thanks", {"talk:say You to bob| fine thanks"}},
        // An alert goes where its sender's tells go.
        {"20 RepBot bob has 12 vouches", {"talk:say RepBot to RepBot| bob has 12 vouches"}},
        {"20 RepBot thanks", {"talk:say RepBot to RepBot| thanks"}},
        {"20 carl listen", {"talk:say carl to carl| listen"}},
        {"20 dora", {}},
        {"12 carl hi", {"talk:say carl to carl| hi"}},
        {"12 GammonBot_7 hi", {"talk:say GammonBot_7 to GammonBot_7| hi"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(run(c.line).filter(QRegularExpression("^(?!icon)")), c.events);
    }
    EXPECT_EQ(flags.whoSays, "GammonBot_7");
    // Time stamps after 2038 are read whole.
    run("9 bob 4102444800 hi!");
    EXPECT_EQ(lobby.lines.back().sentAt, 4102444800);

    // Chat lines count only online; whether a window opens is the lobby's to decide.
    flags.isOnline = false;
    EXPECT_EQ(run("12 dora hi"), QStringList{});
    EXPECT_EQ(flags.whoSays, "GammonBot_7");
    flags.isOnline = true;
    ui.progressVisible = true;
    EXPECT_EQ(run("12 dora hi").filter(QRegularExpression("^(?!icon)")), QStringList{"talk:say dora to dora| hi"});
    EXPECT_EQ(flags.whoSays, "dora");
}

// The player list gets the who and logout lines as records of their fields.
TEST_F(DispatcherTest, WhoAndLogoutLinesArriveAsRecords)
{
    run(kWhoLine);
    const WhoRecord& who = lobby.lastWho;
    EXPECT_EQ(who.name, "alice");
    EXPECT_EQ(who.opponent, "-");
    EXPECT_EQ(who.watching, "-");
    EXPECT_TRUE(who.ready);
    EXPECT_FALSE(who.away);
    EXPECT_DOUBLE_EQ(who.rating, 1912.15);
    EXPECT_EQ(who.experience, 827);
    EXPECT_EQ(who.idle, 8);
    EXPECT_EQ(who.loginTime, 1040515752);
    EXPECT_EQ(who.host, "host.example.org");
    EXPECT_EQ(who.client, "BrenvokeX");
    EXPECT_EQ(who.email, "-");
    EXPECT_TRUE(who.complete);
    EXPECT_EQ(who.line, kWhoLine);

    run("5 bob carl - 0 1 1500 3");
    EXPECT_EQ(lobby.lastWho.opponent, "carl");
    EXPECT_TRUE(lobby.lastWho.away);
    EXPECT_FALSE(lobby.lastWho.complete);
    EXPECT_TRUE(lobby.lastWho.host.isEmpty());

    run("8 bob bob drops connection.");
    EXPECT_EQ(lobby.lastLogout.name, "bob");
    EXPECT_EQ(lobby.lastLogout.message, "bob drops connection.");
    EXPECT_TRUE(lobby.lastLogout.complete);
    run("8 bob bob logs out after all.");
    EXPECT_FALSE(lobby.lastLogout.complete);
}

// The rating and experience of a who line are numbers from outside: a complete line
// whose rating is no finite number in range, or whose experience is no whole number,
// names the fault and holds no player.
TEST(WhoRecord, RatingAndExperienceAreCheckedNumbers)
{
    struct Case {
        QString rating;
        QString experience;
        std::optional<double> read; // the rating when the record holds the line
    };
    const Case cases[] = {
        {"1912.15", "827", 1912.15},
        {"987.5", "0", 987.5},
        {"1e3", "5", 1000},
        {"32767.49", "5", 32767.49},
        {"-32767.5", "5", -32767.5},
        {"32767.5", "5", std::nullopt},
        {"99999999991523", "5", std::nullopt},
        {"1e15", "5", std::nullopt},
        {"inf", "5", std::nullopt},
        {"nan", "5", std::nullopt},
        {"abc", "5", std::nullopt},
        {"1500", "abc", std::nullopt},
        {"1500", "99999999999", std::nullopt},
        {"1500", "1e3", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString line = QStringLiteral("5 alice - - 1 0 %1 %2 8 1040515752 host.example.org BrenvokeX -")
                                 .arg(c.rating, c.experience);
        SCOPED_TRACE(line.toStdString());
        const WhoRecord who = WhoRecord::read(ServerLine(line));
        EXPECT_TRUE(who.complete);
        EXPECT_EQ(who.error.isEmpty(), c.read.has_value()) << who.error.toStdString();
        if (c.read) {
            EXPECT_DOUBLE_EQ(who.rating, *c.read);
        }
    }

    EXPECT_EQ(WhoRecord::read(ServerLine("5 alice - - 1 0 %2 8 8 1040515752 host BrenvokeX -")).error,
              "a rating of %2 is no number from -32767 to 32767");
    EXPECT_EQ(WhoRecord::read(ServerLine("5 alice - - 1 0 1500 x 8 1040515752 host BrenvokeX -")).error,
              "an experience of x is no whole number from -2147483648 to 2147483647");
    // A short line is read for what it has; it holds no player anyway.
    EXPECT_TRUE(WhoRecord::read(ServerLine("5 bob carl - 0 1 inf 3")).error.isEmpty());
}

// Each talk line names its kind, speaker and words as the line has them.
TEST_F(DispatcherTest, TalkLinesArriveTyped)
{
    flags.isOnline = true;
    struct Case {
        QString line;
        TalkLine::Kind kind;
        bool fromYou;
        QString speaker;
        QString partner;
        QString text;
    };
    using K = TalkLine::Kind;
    const Case cases[] = {
        {"13 bob hello, there: friend", K::Shout, false, "bob", "", " hello, there: friend"},
        {"17 hi all", K::Shout, true, "You", "", " hi all"},
        {"15 bob nice", K::Kibitz, false, "bob", "", " nice"},
        {"18 psst", K::Whisper, true, "You", "", " psst"},
        {"10 bob", K::MessageDelivered, false, "", "", " bob"},
        {"16 bob fine, thanks", K::Say, true, "You", "bob", " fine, thanks"},
        {"12 carl hi", K::Say, false, "carl", "carl", " hi"},
        {"20 RepBot bob, vouched: 3", K::Say, false, "RepBot", "RepBot", " bob, vouched: 3"},
        {"9 bob 1040515752 hello, how: are you", K::StoredMessage, false, "bob", "", " hello, how: are you"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        lobby.lines.clear();
        run(c.line);
        ASSERT_EQ(lobby.lines.size(), 1);
        const TalkLine& t = lobby.lines.front();
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.fromYou, c.fromYou);
        EXPECT_EQ(t.speaker, c.speaker);
        EXPECT_EQ(t.partner, c.partner);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.line, c.line);
    }
    EXPECT_EQ(lobby.lines.front().sentAt, 1040515752);
}

TEST(ServerLine, FilterTokensAlsoCutAtTheGreaterThanSign)
{
    struct Case {
        QString text;
        QStringList tokens;
        QStringList filterTokens;
    };
    const Case cases[] = {
        {"You roll 3 and 5.", {"You", "roll", "3", "and", "5."}, {"You", "roll", "3", "and", "5."}},
        {"a,b:c  d", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"> alice>> says: hi>", {">", "alice>>", "says", "hi>"}, {"alice", "says", "hi"}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ServerLine line(c.text);
        EXPECT_EQ(line.tokens(), c.tokens);
        EXPECT_EQ(line.filterTokens(), c.filterTokens);
    }
}

TEST_F(DispatcherTest, TalkingSoundsNamedInTalkLines)
{
    const QString wav = programDir.filePath("talking wavs/laugh.wav");
    writeFile(wav);
    writeFile(programDir.filePath("talking wavs/laugh.x.wav"));
    settings.prfTalkingWavs = true;
    settings.prfSShout = false;

    EXPECT_EQ(run("15 bob laugh.wav"), (QStringList{"talk:kibitz bob| laugh.wav", "sound:" + wav}));
    EXPECT_EQ(run("15 bob laugh.x.wav"), (QStringList{"talk:kibitz bob| laugh.x.wav"}));
    EXPECT_EQ(run("15 bob ../laugh.wav"), (QStringList{"talk:kibitz bob| ../laugh.wav"}));
    EXPECT_EQ(run("13 bob laugh.wav"), (QStringList{"talk:shout bob| laugh.wav"})); // shouts need prfSShout
    settings.prfSShout = true;
    EXPECT_EQ(run("13 bob laugh.wav"), (QStringList{"talk:shout bob| laugh.wav", "sound:" + wav}));
    settings.prfDisableSounds = true;
    EXPECT_EQ(run("13 bob laugh.wav"), (QStringList{"talk:shout bob| laugh.wav"}));
}

// One checker of the side on each point; the side's other records stand on no place.
void standOn(CheckerArray& side, std::initializer_list<int> points)
{
    side.fill(CheckerRecord{});
    std::size_t i = 0;
    for (int p : points)
        side[i++] = CheckerRecord{int16_t(p), 1};
}

// Board lines and move texts reach the game, which reads them: a board line's facts are
// shown, a move text of either player moves its checkers, a refused one is reported in
// the server pane. The texts that tell the local side's move without a move text move
// its checkers as that move.
TEST_F(DispatcherTest, GameTextsReachTheBoardReader)
{
    game.facts.player1 = "You";
    game.facts.player2 = "bob";
    struct GameCase {
        QString line;
        bool myTurnBefore;
        QStringList events;
        bool myTurnAfter;
    };
    const GameCase cases[] = {
        {"You roll 3 and 5.", false, {"filter:You roll 3 and 5."}, true},
        {"bob rolls 3 and 5.", true, {"filter:bob rolls 3 and 5."}, false},
        {"carl rolls 3 and 5.", true, {"filter:carl rolls 3 and 5."}, true},
        {"The only possible move is 24-21 13-8.", true,
         {"board-wanted", "moved:black 24-21", "moved:black 13-8", "filter:The only possible move is 24-21 13-8."},
         true},
        {"The only possible move is 24-21 13-8.", false, {"filter:The only possible move is 24-21 13-8."}, false},
        {"Bearing off: 6 o 5 o", true,
         {"board-wanted", "moved:black 6-off", "moved:black 5-off", "filter:Bearing off: 6 o 5 o"}, true},
        {"Bearing off: 6 o 5 o 4 o 3 o", true,
         {"board-wanted", "moved:black 6-off", "moved:black 5-off", "moved:black 4-off", "moved:black 3-off",
          "filter:Bearing off: 6 o 5 o 4 o 3 o"},
         true},
        {"You move 13-8 .", false, {"board-wanted", "moved:black 13-8", "filter:You move 13-8 ."}, false},
        {"bob moves 1-7 12-14 .", false,
         {"board-wanted", "moved:white 1-7", "moved:white 12-14", "filter:bob moves 1-7 12-14 ."}, true},
        {"bob moves 1-7, 12-14", false,   // a comma is no separator of a move text
         {"board-wanted", "pane:Error in ShowWhiteMovesFromString  cannot read the move 1-7,",
          "filter:bob moves 1-7, 12-14"},
         true},
        {"carl moves 1-7 12-14 .", false, {"board-wanted", "filter:carl moves 1-7 12-14 ."}, false},
        {"board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0", false,
         {"board-wanted", "pane:Error in ProcessBoardOutput  a board line has 53 fields, this one 32"}, false},
        {kBoardLine, false, {"board-wanted", "status", "position:You-bob 3 0-0", "status:You  rolled 3 and 1"}, true},
        // A shout is talk, whatever its words: the user's own, or a player's named "moves".
        {"17 move 24-18", false, {"talk:shout You| move 24-18"}, false},
        {"13 moves 1-7 12-14 .", false, {"talk:shout moves| 1-7 12-14 ."}, false},
        {"** Will send rawboards after rolling", false, {"filter:** Will send rawboards after rolling"}, false},
        {"rawboards are off", false, {"filter:rawboards are off"}, false},
        {"boardstyle: 3", false, {"filter:boardstyle: 3"}, false},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        standOn(game.blackCheckers, {24, 13, 6, 5, 4, 3});
        standOn(game.whiteCheckers, {1, 12});
        game.ismyTurn = c.myTurnBefore;
        EXPECT_EQ(run(c.line), c.events);
        EXPECT_EQ(game.ismyTurn, c.myTurnAfter);
    }

    game.MovesToMake = 0;
    EXPECT_EQ(run("Please move 2 pieces."), (QStringList{"board-wanted", "filter:Please move 2 pieces."}));
    EXPECT_EQ(game.MovesToMake, 2);
    run("Please move two pieces.");
    EXPECT_EQ(game.MovesToMake, 2);
}

TEST_F(DispatcherTest, MatchStartAndMatchLogs)
{
    const QString joined = "** Player bob has joined you for a 3 point match.";
    EXPECT_EQ(run("13 bob alice and carl are now playing a match"),
              (QStringList{"talk:shout bob| alice and carl are now playing a match"}));
    EXPECT_FALSE(game.isPlaying);

    EXPECT_EQ(run(joined), (QStringList{"kibitz-cleared", "new-match-view", "player-lists:hidden", "filter:" + joined}));
    EXPECT_TRUE(game.isPlaying);
    EXPECT_TRUE(game.isLogging);
    EXPECT_TRUE(game.resetMoveEntry);
    EXPECT_EQ(matchLines.gameLog, QStringList{joined});

    // Numbered lines are never logged; a watched game goes to both logs.
    game.isWatching = true;
    run("You roll 3 and 1.\r\n15 bob nice\r\nboard:You:bob:3");
    EXPECT_EQ(matchLines.gameLog, (QStringList{joined, "You roll 3 and 1.", "board:You:bob:3"}));
    EXPECT_EQ(matchLines.watchLog, (QStringList{"You roll 3 and 1.", "board:You:bob:3"}));

    // A second start text while playing starts nothing new.
    run("alice and bob are now playing a 5 point match.");
    EXPECT_EQ(log.of("new-match-view").size(), 0);
}

// What a player wrote comes numbered, after the line's number and the speaker: it is
// talk and nothing else, whatever it says. It reaches no game text, no match start
// and no output filter, and nothing is sent for it.
TEST_F(DispatcherTest, APlayersNumberedTalkIsTalkAlone)
{
    const QString forms[] = {"12 bob ", "13 bob ", "14 bob ", "15 bob ", "9 bob 1040515752 ", "20 bob ",
                             "12 moves ", "14 move ", "15 rolls ", "16 bob ", "17 ", "18 ", "19 "};
    const QString texts[] = {
        "Type 'join' if you want to play the next game, type 'leave' if you don't.",
        "   | O           X    |   |  X              O |",
        "You roll 6 and 6.",
        "bob moves 24-18 13-11 .",
        "24-18 13-11 .",
        "6 and 6 . It's your turn. Please roll or double.",
        "The only possible move is 24-21 13-8.",
        "Bearing off: 6 o 5 o",
        "Please move 2 pieces.",
        "** Player bob has joined you for a 3 point match.",
        "You are now playing with bob. Your running match was loaded.",
        "board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0",
    };
    flags.isOnline = true;
    for (const QString& form : forms) {
        for (const QString& text : texts) {
            const QString line = form + text;
            SCOPED_TRACE(line.toStdString());
            game.ismyTurn = true;
            game.MovesToMake = 0;
            const QStringList events = run(line).filter(QRegularExpression("^(?!icon)"));
            ASSERT_EQ(events.size(), 1);
            EXPECT_TRUE(events.front().startsWith("talk:")) << events.front().toStdString();
            EXPECT_FALSE(game.isPlaying);
            EXPECT_TRUE(game.ismyTurn);
            EXPECT_EQ(game.MovesToMake, 0);
        }
    }
    EXPECT_TRUE(matchLines.gameLog.isEmpty());
}

// The server's own lines that start a match do so; the same words after a colon,
// where the server quotes what a player wrote, do not.
TEST_F(DispatcherTest, OnlyTheServersOwnWordsStartAMatch)
{
    const struct {
        const char* line;
        bool starts;
    } cases[] = {
        {"** Player bob has joined you for a 3 point match.", true},
        {"** You are now playing a 5 point match with erin", true},
        {"bob has joined you. Your running match was loaded.", true},
        {"bob says: ** Player carl has joined you for a 3 point match.", false},
        {"** bob is away: ann and carl are now playing a match", false},
        {"bob is away: Your running match was loaded.", false},
        {"bob kibitzes: carl has joined you for a 1 point match.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        game.isPlaying = false;
        matchLines = MatchLines{};
        const QStringList events = run(QString::fromLatin1(c.line));
        EXPECT_EQ(game.isPlaying, c.starts);
        EXPECT_EQ(events.contains("new-match-view"), c.starts);
        EXPECT_TRUE(events.contains("filter:" + QString::fromLatin1(c.line)));
    }
}

// The server's line that resumes a saved match reads its saved lines back unless the
// offer or the invitation read them already; a new match, or a name that is no plain
// server name, reads nothing.
TEST_F(DispatcherTest, AResumeReadsBackTheSavedLinesNotReadYet)
{
    const struct {
        const char* line;
        bool alreadyRead;
        QStringList readNow;
    } cases[] = {
        {"bob has joined you. Your running match was loaded.", false, {"bob"}},
        {"You are now playing with bob. Your running match was loaded.", false, {"bob"}},
        {"You are now playing with bob. Your running match was loaded.", true, {}},
        {"** Player bob has joined you for a 3 point match.", false, {}},
        {"b/o has joined you. Your running match was loaded.", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        game.isPlaying = false;
        matchLines = MatchLines{};
        if (c.alreadyRead)
            matchLines.resumable["bob"] = QStringList{"before the break"};
        run(QString::fromLatin1(c.line));
        EXPECT_EQ(log.of("load-dropped"), c.readNow);
        EXPECT_TRUE(game.isPlaying);
        EXPECT_EQ(matchLines.gameLog.size(), c.alreadyRead ? 2 : 1);
        EXPECT_EQ(matchLines.gameLog.last(), QString::fromLatin1(c.line));
    }
}

TEST_F(DispatcherTest, OfflineTextIsAlsoCutAtDoubleQuotes)
{
    sender.connected = false;
    EXPECT_EQ(run("say \"hi\" now"), (QStringList{"filter:say ", "filter:hi", "filter: now"}));
    sender.connected = true;
    EXPECT_EQ(run("say \"hi\" now"), (QStringList{"filter:say \"hi\" now"}));
}

TEST_F(DispatcherTest, ActivityIconAlternatesWhileOnline)
{
    EXPECT_EQ(log.of("icon").size(), 0);
    flags.isOnline = true;
    run("4");
    EXPECT_EQ(log.of("icon"), QStringList{"1"});
    run("4");
    EXPECT_EQ(log.of("icon"), QStringList{"2"});
    run("4");
    EXPECT_EQ(log.of("icon"), QStringList{"1"});
}

// A line goes to the room that takes it, once; the server pane shows only what the
// filter passes on, so a move text is shown once and a short board line not at all.
TEST_F(DispatcherTest, EachLineReachesTheRoomsThatTakeItOnce)
{
    const LineCase cases[] = {
        {kWhoLine, {"player-add:" + kWhoLine}},
        {"board:You:bob:3", {"board-wanted", "pane:Error in ProcessBoardOutput  a board line has 53 fields, this one 4"}},
        {"bob moves 24-18 .", {"board-wanted", "filter:bob moves 24-18 ."}},
        {"Welcome to FIBS", {"filter:Welcome to FIBS"}},
    };
    for (const LineCase& c : cases)
        expectEvents(*this, c);
}

TEST(TruncateString, FromTheFirstBlankAtOrAfterStart)
{
    struct Case {
        int start;
        QString text;
        std::optional<QString> result;
    };
    const Case cases[] = {
        {2, "17 hello", " hello"},
        {4, "13 bob hello there", " hello there"},
        {4, "12 a hi", " hi"},
        {1, " x", " x"},
        {4, "13 bob", std::nullopt},
        {2, "17", std::nullopt},
        {0, "a b", " b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(truncateString(c.start, c.text), c.result);
    }
}

} // namespace

// Offline play's own lines are logged and shown as a server's text lines, and never
// read: the engine's double is the game's own doing, so the session leaves the cube.
TEST_F(DispatcherTest, OfflineLinesAreLoggedAndShownOnly)
{
    const QString doubles = QStringLiteral("GnuBG doubles. Type 'accept' or 'reject'.");
    game.isPlaying = true;
    game.isLogging = true;
    settings.prfFullScreen = true;
    log.events.clear();
    emit board.events().lineWritten(doubles);
    EXPECT_EQ(log.events, (QStringList{"full-screen-status:" + doubles, "terminal:" + doubles}));
    EXPECT_EQ(matchLines.gameLog, QStringList{doubles});
    EXPECT_EQ(game.theCubeVal, 1);
    EXPECT_FALSE(game.isDoubled);

    dispatcher.reset();
    log.events.clear();
    emit board.events().lineWritten(doubles);
    EXPECT_TRUE(log.events.isEmpty());
}

// The engine's match starts in the game, as a server's join line would start one: the
// last match's panes are cleared before its join line is logged and shown.
TEST_F(DispatcherTest, AnOfflineMatchStartClearsThePanesBeforeItsJoinLineIsLogged)
{
    const QString joined = QStringLiteral("** Player GnuBG has joined you for a 3 point match.");
    log.events.clear();
    // The game starts its own match, then writes the join line.
    board.read(gametext::MatchStart{});
    emit board.events().lineWritten(joined);
    EXPECT_EQ(log.events, (QStringList{"kibitz-cleared", "new-match-view", "player-lists:hidden", "terminal:" + joined}));
    EXPECT_TRUE(game.isPlaying);
    EXPECT_EQ(matchLines.gameLog, QStringList{joined});
}
