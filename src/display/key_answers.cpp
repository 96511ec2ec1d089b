#include "display/key_answers.h"
#include <algorithm>

namespace {

QString placeName(int place)
{
    if (place == place::BlackBar)
        return QStringLiteral("the bar");
    if (place == place::BlackTray)
        return QStringLiteral("off");
    return QStringLiteral("point ") + QString::number(place);
}

QString checkers(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" checker") : QStringLiteral(" checkers"));
}

int countOn(const CheckerArray& side, int place)
{
    return int(std::count_if(side.begin(), side.end(), [&](const CheckerRecord& c) { return c.point == place; }));
}

// The local side's checkers that changed place, as "13 to 8" ("bar to 20", "6 off"),
// and ", hit" for each of the opponent's sent to its bar.
QString movedCheckers(const GameState& before, const GameState& after)
{
    QStringList moves;
    for (size_t i = 0; i < before.blackCheckers.size(); ++i) {
        const int from = before.blackCheckers[i].point;
        const int to = after.blackCheckers[i].point;
        if (from == to)
            continue;
        const QString fromText = from == place::BlackBar ? QStringLiteral("bar") : QString::number(from);
        moves << (to == place::BlackTray ? fromText + QStringLiteral(" off")
                                         : fromText + QStringLiteral(" to ") + (to == place::BlackBar ? QStringLiteral("bar") : QString::number(to)));
    }
    const int hits = countOn(after.whiteCheckers, place::WhiteBar) - countOn(before.whiteCheckers, place::WhiteBar);
    QString text = moves.join(QStringLiteral(", "));
    if (!text.isEmpty() && hits > 0)
        text += QStringLiteral(", hit");
    return text;
}

bool localDiceShown(const GameState& game)
{
    return game.ismyTurn && game.die1 > 0;
}

// Why a key that changed nothing could not: the first of the reasons that holds.
QString whyNothing(BoardKey key, const GameState& game, int picked)
{
    if (!game.isPlaying)
        return QStringLiteral("No game is being played");
    if (!game.ismyTurn)
        return QStringLiteral("Not your turn");
    switch (key) {
    case BoardKey::Roll:
        return localDiceShown(game) ? QStringLiteral("The dice are rolled: move with the arrow keys and Enter")
                                    : QStringLiteral("You cannot roll now");
    case BoardKey::Cube: return QStringLiteral("You cannot double now");
    case BoardKey::Dice:
        return localDiceShown(game) ? QStringLiteral("The move is not complete") : QStringLiteral("Roll first with R");
    default: break;
    }
    if (!localDiceShown(game))
        return QStringLiteral("Roll first with R");
    if (picked == 0)
        return QStringLiteral("Pick a checker first with the arrow keys");
    return placeName(picked) + QStringLiteral(" cannot move");
}

} // namespace

QString describePick(const GameState& game, int picked)
{
    if (picked == 0)
        return QStringLiteral("no checker to pick");
    return placeName(picked) + QStringLiteral(", ") + checkers(countOn(game.blackCheckers, picked));
}

QString answerOfKey(BoardKey key, const GameState& before, const GameState& after, int picked)
{
    switch (key) {
    case BoardKey::PickNext:
    case BoardKey::PickBack:
    case BoardKey::PickFirst:
    case BoardKey::PickLast: return describePick(after, picked);
    default: break;
    }
    if (const QString moved = movedCheckers(before, after); !moved.isEmpty()) {
        // The dice key commits what was entered; a move key enters one move.
        return key == BoardKey::Dice ? QStringLiteral("Move committed") : moved;
    }
    // The roll is said by the game's own line ("You roll 3 and 5."), in the order rolled.
    if (key == BoardKey::Roll && localDiceShown(after) && !localDiceShown(before))
        return {};
    // Offline GnuBG's turn and the next roll follow inside the commit: the moves entered
    // are gone, whatever the dice show now.
    if (key == BoardKey::Dice && ((before.movesMade > 0 && after.movesMade == 0) || (localDiceShown(before) && !localDiceShown(after))))
        return QStringLiteral("Move committed");
    // A double offered is said by the game's line ("You double. ...").
    if (key == BoardKey::Cube && (after.theCubeVal != before.theCubeVal || after.isDoubled != before.isDoubled
                                  || after.cubeOfferedTo != before.cubeOfferedTo))
        return {};
    // An undo of the last move puts the checkers back: said by the move itself.
    return whyNothing(key, before, picked);
}
