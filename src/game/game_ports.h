#pragma once
// Small services the game uses from the session, the platform and the offline match.
// The server is reached through base/server_link.h.
#include "base/server_link.h"
#include <QString>

// Short sounds of the sound folder by name ("move", "hit", "dance", "ding"); silent when
// sounds are off; never blocks.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void playWav(const QString& name) = 0;
};

// Waits. pauseMs holds the user's clicks and keys back until it is over while the
// window goes on painting and timers run; delayMs and processEvents let every pending
// event run. Handlers can therefore run inside any of them. Once the program is ending
// (ended), every wait returns at once and the offline match takes no further step, so
// its nested calls unwind.
class Pauses {
public:
    virtual ~Pauses() = default;
    virtual void pauseMs(int ms) = 0;
    virtual void delayMs(int ms) = 0;
    virtual void processEvents() = 0;
    virtual bool ended() const = 0;
};

// The offline match against the engine: what the game calls of it.
class OfflineGame {
public:
    virtual ~OfflineGame() = default;
    virtual void showStartBoard() = 0;
    // Ends the game when a side has no pips left; text "resign n/g/b " or empty.
    virtual void checkOfflineGameEnd(const QString& resignText) = 0;
    // The local side passes the engine's double.
    virtual void localSidePassesDouble() = 0;
    // The engine passes the local side's double ("TOO GOOD" or "DOUBLE PASS").
    virtual void engineRefusesDouble() = 0;
};
