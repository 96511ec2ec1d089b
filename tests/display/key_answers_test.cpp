// What a board key says it did: the place an arrow picks, the move a move key entered,
// the roll, the commit, and why a key that changed nothing could not.
#include "display/key_answers.h"
#include <gtest/gtest.h>

namespace {

using K = BoardKey;

// The local side with its checkers on `places` (the rest borne off), the opponent's
// all on its 1-point; the local side's turn with 5 and 3 rolled.
GameState gameWith(std::initializer_list<int> places)
{
    GameState g;
    for (CheckerRecord& c : g.blackCheckers)
        c.point = place::BlackTray;
    for (CheckerRecord& c : g.whiteCheckers)
        c.point = 1;
    int i = 0;
    for (int p : places)
        g.blackCheckers[size_t(i++)].point = p;
    g.isPlaying = true;
    g.ismyTurn = true;
    g.die1 = 5;
    g.die2 = 3;
    return g;
}

GameState moved(GameState g, size_t index, int to)
{
    g.blackCheckers[index].point = to;
    return g;
}

TEST(KeyAnswers, EachKeySaysWhatItDid)
{
    const GameState start = gameWith({13, 13, 13, 13, 6, place::BlackBar});
    GameState noDice = start;
    noDice.die1 = noDice.die2 = 0;
    GameState hit = moved(start, 4, 1);
    hit.whiteCheckers[0].point = place::WhiteBar;
    GameState entered = moved(start, 0, 8);
    entered.movesMade = 1;
    GameState nextRoll = moved(start, 0, 8);
    nextRoll.die1 = 6;
    nextRoll.die2 = 1;
    GameState doubled = noDice;
    doubled.isDoubled = true;
    const struct {
        const char* what;
        BoardKey key;
        GameState before;
        GameState after;
        int picked;
        QString expected;
    } cases[] = {
        {"an arrow on a point", K::PickNext, start, start, 13, "point 13, 4 checkers"},
        {"an arrow on the bar", K::PickFirst, start, start, place::BlackBar, "the bar, 1 checker"},
        {"an arrow with nothing to pick", K::PickBack, start, start, 0, "no checker to pick"},
        {"Enter moves", K::Higher, start, moved(start, 0, 8), 13, "13 to 8"},
        {"Space enters from the bar", K::Lower, start, moved(start, 5, 22), place::BlackBar, "bar to 22"},
        {"a hit", K::Higher, start, hit, 6, "6 to 1, hit"},
        {"bearing off", K::Higher, start, moved(start, 4, place::BlackTray), 6, "6 off"},
        {"R rolls: the game's line says the dice", K::Roll, noDice, start, 0, ""},
        {"D commits", K::Dice, start, noDice, 0, "Move committed"},
        {"D commits, GnuBG plays and you roll again", K::Dice, entered, nextRoll, 0, "Move committed"},
        {"R after the roll", K::Roll, start, start, 0, "The dice are rolled: move with the arrow keys and Enter"},
        {"Enter before the roll", K::Higher, noDice, noDice, 13, "Roll first with R"},
        {"Enter with nothing picked", K::Higher, start, start, 0, "Pick a checker first with the arrow keys"},
        {"Enter on a blocked checker", K::Lower, start, start, 13, "point 13 cannot move"},
        {"D before the move is whole", K::Dice, start, start, 0, "The move is not complete"},
        {"C when the cube cannot turn", K::Cube, start, start, 0, "You cannot double now"},
        {"C doubles: the game's line says it", K::Cube, noDice, doubled, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answerOfKey(c.key, c.before, c.after, c.picked), c.expected);
    }
}

TEST(KeyAnswers, AKeyOutOfTurnOrGameSaysSo)
{
    GameState theirs = gameWith({13});
    theirs.ismyTurn = false;
    EXPECT_EQ(answerOfKey(K::Roll, theirs, theirs, 0), "Not your turn");
    GameState none = theirs;
    none.isPlaying = false;
    EXPECT_EQ(answerOfKey(K::Higher, none, none, 13), "No game is being played");
}

} // namespace
