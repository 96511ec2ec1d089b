/*
 * Counts, builds and checks positions in the engine-board form. The check first looks at each
 * side's counts over distances 1..25, then pairs every black point with the white distance facing
 * it.
 */
#include "game/engine_board.h"

using namespace engineboard;

int checkersOnBoard(const EngineBoard& board, int side)
{
    int n = 0;
    // Distance 0, the borne-off checkers, is not counted.
    for (int d = 1; d <= Bar; ++d)
        n += board[side][d];
    return n;
}

EngineBoard startingBoard()
{
    EngineBoard board{};
    for (auto& side : board) {
        // For each side: 5 on distance 6, 3 on 8, 5 on 13 and 2 on 24, which makes 15.
        side[6] = 5;
        side[8] = 3;
        side[13] = 5;
        side[24] = 2;
    }
    return board;
}

QString checkEngineBoard(const EngineBoard& board)
{
    for (int side = 0; side < 2; ++side) {
        for (int d = 1; d <= Bar; ++d) {
            const int n = board[side][d];
            if (n < 0 || n > Checkers)
                return QStringLiteral("count %1 out of range at side %2 distance %3").arg(n).arg(side).arg(d);
        }
        const int total = checkersOnBoard(board, side);
        if (total == 0 || total > Checkers)
            return QStringLiteral("%1 checkers for side %2 on the board").arg(total).arg(side);
    }
    // Black's distance d faces white's 25 - d, so d = 6 pairs with white's 19. The bars, at
    // distance 25, are left out because they face no point.
    for (int d = 1; d < Bar; ++d)
        if (board[0][d] > 0 && board[1][Bar - d] > 0)
            return QStringLiteral("both sides on one point (black's distance %1)").arg(d);
    return {};
}
