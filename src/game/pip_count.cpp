#include "game/pip_count.h"
#include "game/captions.h"

void countPips(GamePosition& pos)
{
    for (auto& side : pos.engineBoard)
        side.fill(0);
    pos.blackPips = 0;
    pos.whitePips = 0;
    for (const CheckerRecord& c : pos.blackCheckers) {
        if (c.point == place::BlackBar) {
            ++pos.engineBoard[0][25];
            pos.blackPips += 25;
        } else if (c.point == place::BlackTray) {
            ++pos.engineBoard[0][0];
        } else if (c.point >= 1 && c.point <= 24) {
            ++pos.engineBoard[0][c.point];
            pos.blackPips += c.point;
        }
    }
    for (const CheckerRecord& c : pos.whiteCheckers) {
        if (c.point == place::WhiteBar) {
            ++pos.engineBoard[1][25];
            pos.whitePips += 25;
        } else if (c.point == place::WhiteTray) {
            ++pos.engineBoard[1][0];
        } else if (c.point >= 1 && c.point <= 24) {
            ++pos.engineBoard[1][25 - c.point];
            pos.whitePips += 25 - c.point;
        }
    }
}

void getPips(GameState& gs, MatchEvents& events)
{
    countPips(gs);
    showPips(gs, events);
    if (gs.isBot && (gs.blackPips == 0 || gs.whitePips == 0))
        gs.gameOver = true;
}
