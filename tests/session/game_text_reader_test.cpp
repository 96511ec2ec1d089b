// The server's game texts as the session reads them: {server line -> GameText}, with
// lines as FIBS sends them.
#include "session/game_text_reader.h"
#include "session/server_line.h"
#include <gtest/gtest.h>

namespace {

using namespace gametext;

// Turns a flag into the "yes" or "no" that the expected descriptions in the table use.
QString yesNo(bool b)
{
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

// Gives the winner and the verb as the line had it: a plural flag with who "bob" gives "bob wins",
// and without it "You" gives "You win".
QString describeWins(const Wins& w)
{
    return QStringLiteral("%1 %2").arg(w.who, w.plural ? QStringLiteral("wins") : QStringLiteral("win"));
}

// One line of text per value, so a table compares what the reader made.
struct Describe {
    // Describe holds one overload per kind of game text for std::visit, which needs an overload
    // that accepts every alternative. A new kind of GameText therefore fails to compile here until
    // it gets its own description.
    QString operator()(const Rolled& t) const { return "rolled " + t.who + " mine " + yesNo(t.mine); }
    // Shows the move text, then its pieces joined by commas, so that a row checks both. "24-21
    // 13-8" gives "You move 24-21 13-8. |You,move,24,21,13,8".
    QString operator()(const OnlyMove& t) const { return "only move " + t.moves.text + "|" + t.moves.pieces.join(','); }
    QString operator()(const PleaseMove& t) const { return "please move " + QString::number(t.count); }
    QString operator()(const AlreadyRolled&) const { return "already rolled"; }
    QString operator()(const MoveRefused&) const { return "move refused"; }
    QString operator()(const AskedToDouble& t) const { return "asked to double " + yesNo(t.asks); }
    QString operator()(const RollOrDouble&) const { return "roll or double"; }
    QString operator()(const NextGameOffered&) const { return "next game"; }
    QString operator()(const Doubles& t) const { return "doubles " + t.who + " offered " + yesNo(t.offered); }
    QString operator()(const Danced& t) const { return "danced " + t.who; }
    QString operator()(const ResignWanted&) const { return "resign wanted"; }
    QString operator()(const ResignOffered& t) const
    {
        // The points are optional and show "?" when absent. For example, "You will win many
        // points." gives "points ?" while the offer text is still kept.
        return "resign offered " + t.offer + " points " + (t.points ? QString::number(*t.points) : "?") + " earlier "
            + yesNo(t.earlier);
    }
    QString operator()(const Wins& t) const { return "wins " + describeWins(t); }
    QString operator()(const GameWon& t) const
    {
        // A game end without a winner phrase of its own shows "-". "bob accepts and wins 2
        // points." has no phrase, yet still names bob first and as winner with 2 points.
        return "game won " + (t.wins ? describeWins(*t.wins) : QStringLiteral("-")) + " first " + t.first + " winner "
            + t.winner + " points " + QString::number(t.points);
    }
    QString operator()(const MatchWon& t) const
    {
        // The score is optional. Only a dash-separated pair fills it, as in "3-1"; "1:3" or a line
        // with no score gives "?".
        return "match won " + describeWins(t.wins) + " score "
            + (t.score ? QStringLiteral("%1-%2").arg(t.score->first).arg(t.score->second) : QStringLiteral("?"));
    }
    QString operator()(const Watching&) const { return "watching"; }
    QString operator()(const Saved&) const { return "saved"; }
    QString operator()(const Invited& t) const { return "invited " + t.who; }
    QString operator()(const MatchStart&) const { return "match start"; }
};

// Gives "none" when the reader found no game text. Table rows for lines that tell the session
// nothing expect that word.
QString describe(const std::optional<GameText>& text)
{
    return text ? std::visit(Describe{}, *text) : QStringLiteral("none");
}

// One table row pairs a server line exactly as sent with the description expected of what the
// reader made from it.
struct ReaderCase {
    QString line;
    QString expected;
};

// The rows pair each accepted form with near misses: wrong word counts, spelled-out numbers,
// numbered lines, and the server quoting a player after a colon. Each near miss must give "none".
const ReaderCase readerCases[] = {
    // The turn.
    {"You roll 3 and 5.", "rolled You mine yes"},
    {"bob rolls 3 and 5.", "rolled bob mine no"},
    {"You rolls 3", "none"},   // too short for a roll
    {"The only possible move is 24-21 13-8.",
     "only move You move 24-21 13-8. |You,move,24,21,13,8"},
    {"Bearing off: 6 o 5 o", "only move You move 6-off 5-off|You,move,6,off,5,off"},
    {"Bearing off: 6 o 5 o 4 o 3 o", "only move You move 6-off 5-off 4-off 3-off |You,move,6,off,5,off,4,off,3,off"},
    {"Bearing off: 6 o 5", "none"},
    {"Please move 2 pieces.", "please move 2"},
    {"Please move two pieces.", "none"},
    {"** You did already roll the dice.", "already rolled"},
    {"** bob didn't double or resign. You can't take your move back.", "move refused"},
    // The cube.
    {"** You won't be asked if you want to double.", "asked to double no"},
    {"** You will be asked if you want to double.", "asked to double yes"},
    {"It's your turn. Please roll or double", "roll or double"},
    {"Type 'join' if you want to play the next game, type 'leave' if you don't.", "next game"},
    {"bob doubles. Type 'accept' or 'reject'.", "doubles bob offered yes"},
    {"You double. Please wait for bob to accept or reject.", "doubles You offered no"},
    {"bob can't move.", "danced bob"},
    {"You can't move.", "danced You"},
    // Resignations.
    {"bob wants to resign. You will win 2 points. Type 'accept' or 'reject'.",
     "resign offered bob wants to resign. 2 points.. points 2 earlier no"},
    {"** bob wanted to resign. You would win 2 points. Type 'accept' or 'reject'.",
     "resign offered ** bob wanted to win 2. points ? earlier yes"},
    {"bob wants to resign. You will win many points. Type 'accept' or 'reject'.",
     "resign offered bob wants to resign. many points.. points ? earlier no"},
    {"** bob wanted to resign.", "resign wanted"},
    // Ends of games and matches.
    {"You win the game and get 1 point. Congratulations!", "game won You win first You winner You points 1"},
    {"bob wins the game and gets 2 points. Sorry.", "game won bob wins first bob winner bob points 2"},
    {"bob accepts and wins 2 points.", "game won - first bob winner bob points 2"},
    {"bob gives up. You win 1 point.", "game won - first bob winner You points 1"},
    {"You give up. bob wins 1 point.", "game won - first You winner bob points 1"},
    {"bob wins the game and gets 0 points. Sorry.", "wins bob wins"},
    {"You win the 3 point match 3-1 .", "match won You win score 3-1"},
    {"bob wins the 3 point match 1-3 .", "match won bob wins score 1-3"},
    {"bob wins the 3 point match 1:3 .", "match won bob wins score ?"},
    {"bob wins the long 3 match now .", "match won bob wins score ?"},
    {"bob wins 1 point.", "none"},
    // Others.
    {"You're now watching erin.", "watching"},
    {"You are now watching erin.", "watching"},
    {"bob starts watching you.", "none"},
    {"The game was saved. bob and You may resume it later.", "saved"},
    {"bob wants to play a 5 point match with you.", "invited bob"},
    {"bob wants to resume a saved match with you.", "invited bob"},
    {"board:You:bob:3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0",
     "none"},
    {"12 bob You roll 3 and 5.", "none"},
    {"13 bob moves 24-18 13-11 .", "none"},
    {"15 rolls 3 and 5 and more", "none"},
    {"17 Please move 2 pieces.", "none"},
    // What a player wrote, quoted by the server after a colon, tells nothing.
    {"bob says: Type 'join' if you want to play the next game, type 'leave' if you don't.", "none"},
    {"** bob is away: It's your turn. Please roll or double.", "none"},
    {"bob kibitzes: ann logs out. The game was saved.", "none"},
    {"bob whispers: ann didn't double or resign.", "none"},
    {"bob shouts: ann wanted to resign.", "none"},
    {"carl says: wanted to resign. You would win 2 points. Type 'accept' or 'reject'.", "none"},
    {"  Type 'join' if you want to play", "none"},   // the server's own sentence begins the line
    {"", "none"},
};

} // namespace

// Every line is read through ServerLine::gameText and then described. Comparing std::string values
// lets gtest print both texts when a row fails.
TEST(GameTextReader, ServerLinesBecomeTheTextsTheyTell)
{
    for (const ReaderCase& c : readerCases) {
        // Names the failing server line in the failure output, since the loop itself gives no row
        // index.
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(describe(ServerLine(c.line).gameText()).toStdString(), c.expected.toStdString());
    }
}

// The dispatcher hands only the turn's texts on at once; the filter hands the rest in
// its rows' order.
TEST(GameTextReader, OnlyTheTurnsTextsAreTheDispatchers)
{
    // Each of these lines is read as a text by the table above: a roll, an only move and a
    // please-move. isTurnText must accept all three.
    for (const QString line : {"You roll 3 and 5.", "The only possible move is 24-21 13-8.", "Please move 2 pieces."})
        EXPECT_TRUE(isTurnText(*ServerLine(line).gameText())) << line.toStdString();
    // A double, a dance and a watching line are read as texts too, but they are not turn texts, so
    // isTurnText must refuse them.
    for (const QString line : {"bob doubles.", "bob can't move.", "You're now watching erin."})
        EXPECT_FALSE(isTurnText(*ServerLine(line).gameText())) << line.toStdString();
}
