#pragma once
// The local player's roll, the answers to a double offered to the local side, the
// resignation and the status blink; online each becomes a server command, offline
// they play against the engine.
#include "game/checker_mover.h"
#include "game/play_parts.h"
#include <optional>

class BoardReader;

class RollActions {
public:
    // The reader reads the board line of an offline roll, and is handed these rolls
    // for the turn that goes on after it.
    RollActions(PlayParts& ctx, CheckerMover& mover, BoardReader& reader) : ctx_(ctx), mover_(mover), reader_(reader) {}

    void rollAction();          // menu "Roll"
    void rollDice();            // online "roll ", offline the next roll's board line
    void lowerPanelClick();     // the panel under the board
    void accept();              // menu "Accept", button "Accept / Take"
    void reject();              // menu "Reject"
    void rejectButton();        // button "Reject / Pass"
    void resign();              // menu "Resign": the player chooses the class offered
    // A resignation of the class "resign n ", "resign g " or "resign b ": online sent to
    // the server; offline the engine takes it when, as it judges the position, it gives
    // no less than playing on, and plays on otherwise.
    void offerResignation(const QString& command);
    void statusBlink();         // one tick of the 1200 ms blink timer

private:
    // Whether the engine takes this resignation of the local side; empty: no answer.
    std::optional<bool> engineTakes(const QString& command);
    PlayParts& ctx_;
    CheckerMover& mover_;
    BoardReader& reader_;
};
