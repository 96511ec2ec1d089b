#include "game/pip_count.h"
#include "game/captions.h"

void countPips(GameState& gs)
{
    for (auto& side : gs.engineBoard)
        side.fill(0);
    gs.blackPips = 0;
    gs.whitePips = 0;
    for (const CheckerRecord& c : gs.blackCheckers) {
        if (c.point == place::BlackBar) {
            ++gs.engineBoard[0][25];
            gs.blackPips += 25;
        } else if (c.point == place::BlackTray) {
            ++gs.engineBoard[0][0];
        } else if (c.point >= 1 && c.point <= 24) {
            ++gs.engineBoard[0][c.point];
            gs.blackPips += c.point;
        }
    }
    for (const CheckerRecord& c : gs.whiteCheckers) {
        if (c.point == place::WhiteBar) {
            ++gs.engineBoard[1][25];
            gs.whitePips += 25;
        } else if (c.point == place::WhiteTray) {
            ++gs.engineBoard[1][0];
        } else if (c.point >= 1 && c.point <= 24) {
            ++gs.engineBoard[1][25 - c.point];
            gs.whitePips += 25 - c.point;
        }
    }
}

void getPips(GameState& gs, BoardUi& ui)
{
    countPips(gs);
    showPips(gs, ui);
    if (gs.isBot && (gs.blackPips == 0 || gs.whitePips == 0))
        gs.gameOver = true;
}
