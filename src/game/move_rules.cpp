#include "game/move_rules.h"
#include "game/resign_texts.h"
#include <algorithm>

namespace {

int countOn(const CheckerArray& side, int point)
{
    return int(std::count_if(side.begin(), side.end(), [point](const CheckerRecord& c) { return c.point == point; }));
}

bool anyOn(const CheckerArray& side, bool (*test)(int point))
{
    return std::any_of(side.begin(), side.end(), [test](const CheckerRecord& c) { return test(c.point); });
}

int dieOf(const GamePosition& pos, int selector)
{
    return selector == 1 ? pos.die1 : selector == 2 ? pos.die2 : 0;
}


} // namespace

int blackCheckersOn(const GamePosition& pos, int point)
{
    return countOn(pos.blackCheckers, point);
}

int whiteCheckersOn(const GamePosition& pos, int point)
{
    return countOn(pos.whiteCheckers, point);
}

bool canMoveThere(const GamePosition& pos, int target)
{
    return target >= 1 && target <= 24 && whiteCheckersOn(pos, target) < 2;
}

bool canBlackBearoff(const GamePosition& pos, int from, int target)
{
    const bool allHome = !anyOn(pos.blackCheckers, [](int p) { return p != place::BlackTray && p != 0 && (p < 1 || p > 6); });
    if (!allHome)
        return false;
    if (target < 0) {
        // A die larger than needed bears off only from the highest occupied point.
        for (const CheckerRecord& c : pos.blackCheckers)
            if (c.point != place::BlackTray && c.point > from)
                return false;
    }
    return true;
}

bool isDancingBlack(const GamePosition& pos)
{
    return whiteCheckersOn(pos, 25 - pos.die1) >= 2 && whiteCheckersOn(pos, 25 - pos.die2) >= 2;
}

std::optional<int> canBlackMove(const GamePosition& pos, int index, int dieSelector)
{
    if (index < 0 || index >= int(pos.blackCheckers.size()))
        return std::nullopt;
    const int die = dieOf(pos, dieSelector);
    if (die < 1 || die > 6)
        return std::nullopt;
    const int p = pos.blackCheckers[std::size_t(index)].point;
    if (p == place::BlackTray || p < 1 || (p > 24 && p != place::BlackBar))
        return std::nullopt;
    const bool onBar = blackCheckersOn(pos, place::BlackBar) > 0;
    if (onBar && isDancingBlack(pos))
        return std::nullopt;
    if (p == place::BlackBar) {
        const int entry = 25 - die;
        return canMoveThere(pos, entry) ? std::optional<int>(entry) : std::nullopt;
    }
    const int target = p - die;
    if (target > 0)
        return canMoveThere(pos, target) ? std::optional<int>(target) : std::nullopt;
    return canBlackBearoff(pos, p, target) ? std::optional<int>(place::BlackTray) : std::nullopt;
}

QString getResignType(const GamePosition& pos, int side)
{
    if (side != 0 && side != 1)
        return {};
    const CheckerArray& checkers = side == 0 ? pos.blackCheckers : pos.whiteCheckers;
    const int tray = side == 0 ? place::BlackTray : place::WhiteTray;
    if (countOn(checkers, tray) > 0)
        return resignNormal;
    const bool deep = side == 0
        ? anyOn(checkers, [](int p) { return (p >= 19 && p <= 24) || p == place::BlackBar; })
        : anyOn(checkers, [](int p) { return (p >= 1 && p <= 6) || p == place::WhiteBar; });
    return deep ? resignBackgammon : resignGammon;
}
