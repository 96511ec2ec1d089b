#include "game/offline_steps.h"

void followOfflineSteps(OfflineSteps& steps, OfflineGame& match)
{
    OfflineGame* m = &match;
    QObject::connect(&steps, &OfflineSteps::startBoardDue, &steps, [m] { m->showStartBoard(); }, Qt::DirectConnection);
    QObject::connect(&steps, &OfflineSteps::gameEndDue, &steps,
                     [m](const QString& resignText) { m->checkOfflineGameEnd(resignText); }, Qt::DirectConnection);
    QObject::connect(&steps, &OfflineSteps::localSidePassed, &steps, [m] { m->localSidePassesDouble(); },
                     Qt::DirectConnection);
    QObject::connect(&steps, &OfflineSteps::engineRefused, &steps, [m] { m->engineRefusesDouble(); },
                     Qt::DirectConnection);
}
