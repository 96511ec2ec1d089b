/*
 * Converts the engine-board form into the 50-count form, checks that form and swaps its halves.
 * fillEnginePosition moves each distance 1..25 down by one to half index 0..24 and drops distance
 * 0. The side on roll goes in the upper half.
 */
#include "game/engine_position.h"

using namespace enginepos;

EnginePosition fillEnginePosition(const EngineBoard& board, bool localOnRoll)
{
    EnginePosition pos{};
    const auto& onRoll = board[localOnRoll ? 0 : 1];
    const auto& other = board[localOnRoll ? 1 : 0];
    for (int k = 0; k < Half; ++k) {
        pos[k] = other[k + 1];
        pos[OnRoll + k] = onRoll[k + 1];
    }
    return pos;
}

QString checkEnginePosition(const EnginePosition& pos)
{
    for (int side = 0; side < 2; ++side) {
        int total = 0;
        for (int k = 0; k < Half; ++k) {
            const int n = pos[side * Half + k];
            if (n < 0 || n > Checkers)
                return QStringLiteral("count %1 out of range at index %2").arg(n).arg(side * Half + k);
            total += n;
        }
        if (total == 0 || total > Checkers)
            return QStringLiteral("%1 checkers for the side %2 on roll")
                .arg(total)
                .arg(side == 0 ? QStringLiteral("not") : QStringLiteral("now"));
    }
    // Only half indexes 0..23 are points. Index k of the side on roll faces 23 - k of the other,
    // so k = 5 (distance 6) faces 18 (distance 19).
    for (int k = 0; k < Bar; ++k)
        if (pos[OnRoll + k] > 0 && pos[23 - k] > 0)
            return QStringLiteral("both sides on one point (index %1 and %2)").arg(OnRoll + k).arg(23 - k);
    return {};
}

EnginePosition swapSides(const EnginePosition& pos)
{
    EnginePosition out{};
    for (int k = 0; k < Half; ++k) {
        // Each half moves across whole, so the side on roll becomes the side not on roll.
        out[k] = pos[OnRoll + k];
        out[OnRoll + k] = pos[k];
    }
    return out;
}
