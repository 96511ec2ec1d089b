// Real server lines, as FIBS sends them to a client of protocol 1008, through the whole
// received-text road: the line cutter, the line dispatcher and the output filter, with
// recording neighbours. Each line must end up in one place: the server pane, the shout
// or kibitz pane, a chat window, the board, the player list, or nowhere.
#include "output_filter_test_fakes.h"
#include "session_fakes.h"

#include "base/settings.h"
#include "game/match_lines.h"
#include "session/commands.h"
#include "session/line_cutter.h"
#include "session/line_dispatcher.h"
#include "session/output_filter.h"
#include "session/session_flags.h"
#include "support/qt_print.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kWho = QStringLiteral("5 alice - - 1 0 1912.15 827 8 1040515752 host.example.org BrenvokeX -");
const QString kWhoAnother = QStringLiteral("5 anotherplayer - - 0 0 1439.79 1 1 1040247533 host.example.org - -");
const QString kBoard = QStringLiteral(
    "board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");
// The same board with one redouble allowed: its last field is 1.
const QString kBoardOne = kBoard.chopped(1) + QStringLiteral("1");
// What the game shows of either: its facts, and the roll of the local side.
const QStringList kBoardRead = {"status", "position:You-bob 3 0-0", "status:You  rolled 3 and 1"};

QString whoRated(const QString& rating)
{
    return QStringLiteral("5 carl - - 0 0 %1 10 3 1040515752 host.example.org - -").arg(rating);
}

QString ratingFault(const QString& rating)
{
    return QStringLiteral("terminal:Error in processplayerstructarray a rating of %1 is no number from -32767 to 32767")
        .arg(rating);
}

// The output filter's neighbour, whose server pane is the dispatcher's too.
struct World : FakeWorld {
    explicit World(EventLog& log) : log_(log) {}
    void showTerminal(const QString& text) override { log_.add("terminal", text); }
    EventLog& log_;
};

struct Road {
    EventLog log;
    World world{log};
    FakeDelay delay{log};
    FakeUi ui{log};
    FakeWav sounds{log};
    FakeLobby lobby{log};
    RecordingMatch game{log, ui};
    FakeRecords records{log};
    SessionFlags flags;
    MatchLines matchLines;
    Settings settings;
    Commands commands{commandsParts(world, flags, game)};
    OutputFilter filter{filterParts(settings, game, flags, world, commands)};
    LineDispatcher dispatcher{flags, matchLines, settings, SessionPaths{},
                              DispatcherParts{world, delay, ui, world, sounds, lobby, game, filter, records, [] {}}};
    LineCutter cutter{dispatcher, world, delay, lobby, world, flags};

    Road()
    {
        flags.isOnline = true;
        flags.whoQueriesSent = true;
    }

    // What the line did, without the activity icon that every line moves.
    QStringList receive(const QString& line)
    {
        cutter.processFibsString(line + QStringLiteral("\r\n"));
        return log.events.filter(QRegularExpression(QStringLiteral("^(?!icon:)")));
    }
};

struct LineCase {
    const char* what;
    QString line;
    QStringList events;
};

const LineCase kLines[] = {
    // Ordinary lines.
    {"a who line: the player list", kWho, {"player-add:" + kWho}},
    {"a logout: the player list", "8 bob bob drops connection.", {"player-remove:8 bob bob drops connection."}},
    {"a login: nothing (no sound of bob)", "7 bob bob logs in.", {}},
    {"the welcome: nothing", "1 alice 1041253132 host.example.org", {}},
    {"the end of the who list: the status", "6", {"status:Welcome ..."}},
    {"a board line: the board", kBoard, QStringList{"board-wanted"} + kBoardRead},
    {"a move: the board and the server pane", "bob moves 24-18 13-11 .",
     {"board-wanted", "terminal:bob moves 24-18 13-11 ."}},
    {"a shout: the lobby", "13 bob anyone for a 5 point match?", {"talk:shout bob| anyone for a 5 point match?"}},
    {"the user's shout: the lobby", "17 hello all", {"talk:shout You| hello all"}},
    {"a kibitz: the lobby", "15 bob nice roll", {"talk:kibitz bob| nice roll"}},
    {"a private line: the lobby", "12 bob hello there", {"talk:say bob to bob| hello there"}},
    {"an alert: the lobby, as the sender's private line", "20 RepBot your reputation is 9", {"talk:say RepBot to RepBot| your reputation is 9"}},
    // The filter's status line is the game's, shown on the same labels as the dispatcher's.
    {"plain text: the status line and the server pane", "** You're now ready to invite or join someone.",
     {"status:** You're now ready to invite or join someone.", "terminal:** You're now ready to invite or join someone."}},
    {"a whois line: the status line and the server pane", "  Rating: 1650.12 Experience: 320",
     {"status:  Rating: 1650.12 Experience: 320", "terminal:  Rating: 1650.12 Experience: 320"}},

    // Indented text: a number after blanks is no protocol number.
    {"the drawn board's upper point numbers: the server pane", "    13 14 15 16 17 18       19 20 21 22 23 24",
     {"terminal:    13 14 15 16 17 18       19 20 21 22 23 24"}},
    {"its lower point numbers: the server pane, no chat window", "    12 11 10  9  8  7        6  5  4  3  2  1",
     {"terminal:    12 11 10  9  8  7        6  5  4  3  2  1"}},

    // Answers that hold the word "board" are no board lines.
    {"a row of the set listing: the server pane", "boardstyle: 3", {"terminal:boardstyle: 3"}},
    {"a row of the toggle listing: the server pane", "autoboard       YES", {"terminal:autoboard       YES"}},
    {"another row of it: the server pane", "moreboards      YES", {"terminal:moreboards      YES"}},
    {"the answer to set boardstyle: the server pane", "Value of 'boardstyle' set to 3.",
     {"terminal:Value of 'boardstyle' set to 3."}},

    // A board line with the next line run into it: two lines.
    {"a board line run into a who line: the board, then the player list", kBoard + kWhoAnother,
     QStringList{"board-wanted"} + kBoardRead + QStringList{"player-add:" + kWhoAnother}},
    {"a board line run into text: the board, then the server pane", kBoardOne + "Some other message",
     QStringList{"board-wanted"} + kBoardRead + QStringList{"terminal:Some other message"}},

    // Ratings that are no number in range: reported, no player.
    {"a rating of 14 digits", whoRated("99999999991523"), {ratingFault("99999999991523")}},
    {"a rating of 1e15", whoRated("1e15"), {ratingFault("1e15")}},
    {"a rating of inf", whoRated("inf"), {ratingFault("inf")}},
    {"a rating of nan", whoRated("nan"), {ratingFault("nan")}},
    {"a rating of abc", whoRated("abc"), {ratingFault("abc")}},
};

TEST(ServerLines, EachLineEndsUpInItsPlace)
{
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        Road road;
        EXPECT_EQ(road.receive(c.line), c.events);
    }
}

// A who line the list cannot take is reported alone: the lines after it in the same
// chunk still arrive.
TEST(ServerLines, AFaultyWhoLineStopsNoOtherLine)
{
    Road road;
    EXPECT_EQ(road.receive(whoRated("inf") + "\r\n" + kWho), (QStringList{ratingFault("inf"), "player-add:" + kWho}));
}

} // namespace
