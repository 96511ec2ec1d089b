#pragma once
// The pause after a roll is shown, so offline play, replay and watching are followed
// at a readable pace.

struct RollPause {
    bool online = false;
    bool watching = false;
    bool playingEngine = false;   // isBot
    bool selfPlay = false;
    bool replayStep = false;
    double delaySeconds = 0;      // prfDelay
};

// Milliseconds to wait after the roll of the local side (or the opponent's) is shown.
int pauseAfterRoll(bool localSide, const RollPause& p);
