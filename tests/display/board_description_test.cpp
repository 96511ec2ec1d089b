// The board in words, as a screen reader reads it: the roll, the cube, the pips, the
// score and where the checkers stand; and the board's screens follow what is drawn.
#include "board_fixture.h"
#include "display/board_description.h"
#include "display/board_widget.h"
#include "game/positions.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

using Side = BoardSide;

GameState startOfAMatch()
{
    GameState g;
    setStartPosition(g);
    g.facts.player1 = "You";
    g.facts.player2 = "GnuBG";
    g.shownBlackPips = 167;
    g.shownWhitePips = 167;
    g.facts.score1 = 1;
    g.facts.score2 = 0;
    g.facts.length = MatchLength::points(5);
    g.isPlaying = true;
    g.ismyTurn = true;
    return g;
}

const QString kStart = "You: 2 on 24, 5 on 13, 3 on 8, 5 on 6; GnuBG: 2 on 1, 5 on 12, 3 on 17, 5 on 19";

} // namespace

TEST(BoardDescription, SaysWhatTheBoardShows)
{
    struct Case {
        const char* what;
        std::function<void(GameState&, DrawnDiceAndCube&)> arrange;
        QString expected;
    };
    const Case cases[] = {
        {"the local side's roll, a centred cube",
         [](GameState&, DrawnDiceAndCube& d) {
             d.diceOf = Side::Black;
             d.dice[0] = 6;
             d.dice[1] = 1;
             d.cubePlace = 0;
         },
         "You on roll, dice 6 and 1; cube centred; You 167 pips, GnuBG 167 pips; score 1-0 of 5; " + kStart},
        {"the opponent's roll, his cube",
         [](GameState& g, DrawnDiceAndCube& d) {
             g.ismyTurn = false;
             d.diceOf = Side::White;
             d.dice[0] = 5;
             d.dice[1] = 5;
             d.cubePlace = 4;
             d.cubeValue = 2;
         },
         "GnuBG on roll, dice 5 and 5; cube 2, GnuBG owns it; You 167 pips, GnuBG 167 pips; score 1-0 of 5; " + kStart},
        {"the local side's cube, said as a person says it",
         [](GameState&, DrawnDiceAndCube& d) {
             d.cubePlace = 3;
             d.cubeValue = 2;
         },
         "You on roll; cube 2, You own it; You 167 pips, GnuBG 167 pips; score 1-0 of 5; " + kStart},
        {"a game just won: who won, not whose turn it was or where the cube stood",
         [](GameState& g, DrawnDiceAndCube& d) {
             g.gameWon = GameWin{false, 2};
             d.cubePlace = 4;
             d.cubeValue = 2;
         },
         "GnuBG won the game, 2 points; You 167 pips, GnuBG 167 pips; score 1-0 of 5; " + kStart},
        {"a game won on a roll whose dice are still drawn: the end, not the roll",
         [](GameState& g, DrawnDiceAndCube& d) {
             g.gameWon = GameWin{true, 1};
             d.diceOf = Side::Black;
             d.dice[0] = 6;
             d.dice[1] = 5;
             d.cubePlace = 0;
         },
         "You won the game, 1 point; You 167 pips, GnuBG 167 pips; score 1-0 of 5; " + kStart},
        {"a game won by the local side for one point",
         [](GameState& g, DrawnDiceAndCube&) { g.gameWon = GameWin{true, 1}; },
         "You won the game, 1 point; You 167 pips, GnuBG 167 pips; score 1-0 of 5; " + kStart},
        {"before the roll, a double offered to the local side",
         [](GameState&, DrawnDiceAndCube& d) {
             d.cubePlace = 1;
             d.cubeValue = 4;
         },
         "You on roll; cube 4 offered to You; You 167 pips, GnuBG 167 pips; score 1-0 of 5; " + kStart},
        {"the Crawford game of an unlimited match",
         [](GameState& g, DrawnDiceAndCube& d) {
             g.facts.length = MatchLength::points(0);
             d.cubePlace = 0;
             d.crawford = true;
         },
         "You on roll; Crawford game, no doubling; You 167 pips, GnuBG 167 pips; score 1-0; " + kStart},
        {"checkers on the bar and borne off, no game going on, nothing named",
         [](GameState& g, DrawnDiceAndCube&) {
             g = GameState();
             setSide(g.blackCheckers, {{place::BlackBar, 1}, {3, 2}, {place::BlackTray, 12}});
             setSide(g.whiteCheckers, {{place::WhiteBar, 2}, {24, 13}});
         },
         "You: 1 on the bar, 2 on 3, 12 off; the opponent: 2 on the bar, 13 on 24"},
        {"no checker on the board", [](GameState& g, DrawnDiceAndCube&) { g = GameState(); }, "Empty board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState game = startOfAMatch();
        DrawnDiceAndCube drawn;
        c.arrange(game, drawn);
        EXPECT_EQ(describeBoard(game, drawn).toStdString(), c.expected.toStdString());
    }
}

TEST(BoardDescription, NamesHoldingPlaceMarkersStayAsSent)
{
    // Server names may hold anything, "%1" included: they never take the numbers' place.
    GameState game = startOfAMatch();
    game.facts.player1 = "%1%2%3%4";
    game.facts.player2 = "%4 %3";
    game.ismyTurn = false;
    DrawnDiceAndCube drawn;
    drawn.diceOf = Side::White;
    drawn.dice[0] = 4;
    drawn.dice[1] = 1;
    game.shownBlackPips = 160;
    game.shownWhitePips = 155;
    const QString said = describeBoard(game, drawn);
    EXPECT_TRUE(said.startsWith("%4 %3 on roll, dice 4 and 1; %1%2%3%4 160 pips, %4 %3 155 pips; ")) << said.toStdString();
    drawn.diceOf = Side::Black;
    EXPECT_TRUE(describeBoard(game, drawn).startsWith("%1%2%3%4 on roll, dice 4 and 1;"));
}

TEST(BoardDescription, LabelsSayWhatTheirNumbersCount)
{
    const GameState game = startOfAMatch();
    using L = GameLabel;
    const std::pair<L, const char*> cases[] = {
        {L::Player1, "Name of the first player"}, {L::Player2, "Name of the second player"},
        {L::Score1, "Score of You"},              {L::Score2, "Score of GnuBG"},
        {L::PipsBlack, "Pip count of You"},       {L::PipsWhite, "Pip count of GnuBG"},
        {L::Match, "Match length in points"},     {L::Status, "Status line"},
    };
    for (const auto& [label, expected] : cases)
        EXPECT_EQ(describeLabel(label, game.facts).toStdString(), expected);
    EXPECT_EQ(describeLabel(L::Score2, MatchFacts()).toStdString(), "Score of the opponent");
}

// After an offline match the name labels show "You   1503": a screen reader hears the
// name as the name and the rating in the description, and the other labels and the
// board go by the names alone.
TEST(BoardDescription, RatingsBesideTheNamesAreNoPartOfTheNames)
{
    GameState game = startOfAMatch();
    using L = GameLabel;
    EXPECT_EQ(spokenLabelName(L::Player1, game.facts), QString());   // the caption is the name
    game.facts.ratings = OfflineRatings{1503, 1497};
    const struct {
        L label;
        const char* name;
        const char* description;
    } cases[] = {
        {L::Player1, "You", "Name of the first player, rating 1503"},
        {L::Player2, "GnuBG", "Name of the second player, rating 1497"},
        {L::Score1, "", "Score of You"},
        {L::PipsWhite, "", "Pip count of GnuBG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(spokenLabelName(c.label, game.facts).toStdString(), c.name);
        EXPECT_EQ(describeLabel(c.label, game.facts).toStdString(), c.description);
    }
    EXPECT_FALSE(describeBoard(game, DrawnDiceAndCube()).contains(QStringLiteral("1503")));
}

namespace {
class DescribedBoard : public BoardFixture {};
} // namespace

TEST_F(DescribedBoard, EveryScreenIsNamedAndFollowsWhatIsDrawn)
{
    BoardWidget main(display);
    BoardWidget fullScreen(display);
    main.show();
    fullScreen.show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&main);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), "Backgammon board");
    EXPECT_EQ(face->text(QAccessible::Description), "Empty board");
    EXPECT_TRUE(main.focusPolicy() & Qt::TabFocus);

    setSide(game.blackCheckers, {{6, 15}});
    setSide(game.whiteCheckers, {{19, 15}});
    game.facts.player1 = "You";
    game.facts.player2 = "alice";
    game.die1 = 4;
    game.die2 = 2;
    display.showMiddleGameboard();
    display.showDice(Side::White);
    // Once the turn's drawing is done, not in the middle of it.
    EXPECT_EQ(face->text(QAccessible::Description), "Empty board");
    QCoreApplication::processEvents();
    const QString shown = "alice on roll, dice 4 and 2; cube centred; You: 15 on 6; alice: 15 on 19";
    EXPECT_EQ(face->text(QAccessible::Description).toStdString(), shown.toStdString());
    EXPECT_EQ(fullScreen.accessibleDescription().toStdString(), shown.toStdString());

    // Cleared dice are no longer told.
    display.clearDice(DiceArea::Both);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.accessibleDescription().toStdString(), "cube centred; You: 15 on 6; alice: 15 on 19");
}
