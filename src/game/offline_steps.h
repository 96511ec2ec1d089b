#pragma once
// The offline match's steps as the play asks for them: the next game's start board, the
// check for the end of a game, and a double passed by either side. The play is built
// before the offline match that drives it, so it asks here; the match, built over the
// play, follows what is asked once both are there (the game's door joins them). With
// no match following, an asked step does nothing.
#include "game/game_ports.h"
#include <QObject>
#include <QString>

class OfflineSteps : public QObject, public OfflineGame {
    Q_OBJECT
public:
    void showStartBoard() override { emit startBoardDue(); }
    void checkOfflineGameEnd(const QString& resignText) override { emit gameEndDue(resignText); }
    void localSidePassesDouble() override { emit localSidePassed(); }
    void engineRefusesDouble() override { emit engineRefused(); }

signals:
    void startBoardDue();
    void gameEndDue(const QString& resignText);
    void localSidePassed();
    void engineRefused();
};

// The offline match takes each step the play asks for, as it is asked.
void followOfflineSteps(OfflineSteps& steps, OfflineGame& match);
