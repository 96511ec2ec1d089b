#pragma once
// The services the game plays with in the running program, made before the game's door:
// one dice source, the board's and the game's sounds, the pauses with the replay's pace
// over them, the talking sounds and the engine over the gnubg children. What the engine
// means for the window (the notices while it keeps the player waiting, its winning
// chances) is announced, for the window's labels to draw once the window is there.
#include "game/dice.h"
#include "game/game_ports.h"
#include "game/match.h"
#include "game/replay_pace.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_library.h"
#include "mainwindow/engine_notices.h"
#include "mainwindow/platform_ports.h"
#include "platform/input_hold.h"
#include <functional>
#include <memory>

class Reporter;
class ServerLink;
class ServerPaneUi;
class SoundPlayer;
struct ProgramState;

struct GameServicesParts {
    ProgramState& state;     // the settings and the match's lines
    ServerLink& server;
    Reporter& reporter;
    ServerPaneUi& pane;      // the engine's restart notice
    QString programFolder;
    GnubgProcess::Options engine;
    // The platform's unless given (tests give seeded, recording and quick ones).
    DiceSource* dice = nullptr;
    Pauses* pauses = nullptr;
    SoundPlayer* sound = nullptr;
    // The engine's pick of a phrase or a luck sound, uniform in [0, 1).
    std::function<double()> enginePick = {};
};

class GameServices {
public:
    explicit GameServices(GameServicesParts parts);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // What the game's door is built over.
    MatchParts matchParts();
    // The board's and the game's sounds, which talk plays too.
    SoundPlayer& soundPlayer() { return soundPlayer_; }
    // The game's waits, owed instead while a replayed line is read (the replay waits
    // them on its own timer).
    ReplayPace& replayPace() { return replayPace_; }
    WindowEngineUi& engineUi() { return vbUi_; }
    const WindowEngineUi& engineUi() const { return vbUi_; }
    const EngineNotices& notices() const { return notices_; }
    // The program is ending: the game's waits and the engine's requests end now, so an
    // offline match running around them stops and the program can end. Pauses given by
    // a test never wait, so only the platform's need ending.
    void endWaits() { ownPauses_.end(); }

private:
    // The engine's waits end with the game's, and what they mean is announced.
    GnubgProcess::Options withWaits(GnubgProcess::Options options);

    GameServicesParts parts_;
    SeededDice ownDice_;
    DiceSource& dice_;
    std::unique_ptr<SoundPlayer> ownSound_;
    SoundPlayer& soundPlayer_;
    PlatformSound sound_;
    PlatformPauses ownPauses_;
    Pauses& pauses_;
    ReplayPace replayPace_;   // every wait of the play goes through it
    WaitingWavPlayer talk_;
    EngineNotices notices_;
    InputHold engineWaitInput_;   // clicks and keys wait for the engine; a close does not
    GnubgLibrary gnubg_;
    WindowEngineUi vbUi_;
    GnuVB vb_;
};
