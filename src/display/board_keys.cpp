/*
 * Turns keys on the focused board into picks and presses. The pick keys step through
 * pickablePlaces, ordered by distanceHome; the other keys become a BoardPress through pressOfKey,
 * which gives nothing for pick keys, so a caller that gets nothing from it calls nextPick.
 */
#include "display/board_keys.h"
#include <algorithm>

namespace {

// How far a place is from home on the local side's way: the bar before point 24.
int distanceHome(int place)
{
    // Giving the bar 25 sorts it ahead of point 24 in the falling order below.
    return place == place::BlackBar ? 25 : place;
}

} // namespace

std::optional<BoardKey> boardKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down: return BoardKey::PickNext;
    case Qt::Key_Left:
    case Qt::Key_Up: return BoardKey::PickBack;
    case Qt::Key_Home: return BoardKey::PickFirst;
    case Qt::Key_End: return BoardKey::PickLast;
    case Qt::Key_Return:
    case Qt::Key_Enter: return BoardKey::Higher;
    case Qt::Key_Space: return BoardKey::Lower;
    case Qt::Key_D: return BoardKey::Dice;
    case Qt::Key_C: return BoardKey::Cube;
    case Qt::Key_R: return BoardKey::Roll;
    default: return std::nullopt;
    }
}

QList<int> pickablePlaces(const CheckerArray& black)
{
    QList<int> places;
    for (const CheckerRecord& c : black) {
        const bool onBoard = (c.point >= 1 && c.point <= 24) || c.point == place::BlackBar;
        if (onBoard && !places.contains(c.point))
            places.append(c.point);
    }
    // Farthest from home first, each place once: checkers on 6, 6, 13 and the bar give [bar, 13,
    // 6].
    std::sort(places.begin(), places.end(), [](int a, int b) { return distanceHome(a) > distanceHome(b); });
    return places;
}

int nextPick(const CheckerArray& black, int picked, BoardKey key)
{
    const QList<int> places = pickablePlaces(black);
    if (places.isEmpty())
        return 0;
    switch (key) {
    case BoardKey::PickFirst: return places.first();
    case BoardKey::PickLast: return places.last();
    case BoardKey::PickNext: {
        if (picked == 0)
            return places.first();
        // In falling order the first place closer to home than `picked` is the next step: from 13
        // in [bar, 13, 6] that is 6, from 6 nothing is found and the pick wraps to the bar, and an
        // emptied pick such as 8 still steps to 6.
        const auto after = std::find_if(places.begin(), places.end(),
                                        [&](int p) { return distanceHome(p) < distanceHome(picked); });
        return after == places.end() ? places.first() : *after;
    }
    case BoardKey::PickBack: {
        if (picked == 0)
            return places.last();
        // From the end this finds the nearest place farther from home: from 13 the bar; from the
        // bar it fails and wraps to 6.
        const auto before = std::find_if(places.rbegin(), places.rend(),
                                         [&](int p) { return distanceHome(p) > distanceHome(picked); });
        return before == places.rend() ? places.last() : *before;
    }
    default: return picked;
    }
}

std::optional<BoardPress> pressOfKey(BoardKey key, int picked, bool cubeInReach)
{
    BoardPress press;
    switch (key) {
    case BoardKey::Higher:
    case BoardKey::Lower:
        press.button = key == BoardKey::Higher ? BoardPress::Left : BoardPress::Right;
        // With nothing picked the press still carries its button, but no checker place.
        if (picked != 0)
            press.checkerPlaces = {picked};
        return press;
    case BoardKey::Dice: press.onDice = true; return press;
    // Out of reach the press is still returned, with onCube false.
    case BoardKey::Cube: press.onCube = cubeInReach; return press;
    case BoardKey::Roll: press.rightHalf = true; return press;
    default: return std::nullopt;
    }
}
