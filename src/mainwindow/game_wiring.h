#pragma once
// The services of the game play in the running program: one dice source, the drawn
// board and the window's labels, the sounds and pauses, the server link and the engine. It attaches them to the window's game for as long as it lives, and
// hands the board's clicks, buttons, menus, Esc and blink timer to the game's door.
#include "game/dice.h"
#include "game/game_ports.h"
#include "game/match.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_library.h"
#include "mainwindow/engine_notices.h"
#include "mainwindow/platform_ports.h"
#include "mainwindow/window_board_ui.h"
#include <functional>

class BoardScreens;
class MainWindow;
class ServerLink;
struct ProgramState;

class GameWiring {
public:
    // The dice and pauses are the platform's unless given.
    GameWiring(MainWindow& window, ProgramState& state, BoardScreens& board, ServerLink& server, Reporter& reporter,
               const QString& programFolder, GnubgProcess::Options engineOptions = {}, DiceSource* dice = nullptr,
               Pauses* pauses = nullptr);
    ~GameWiring();

    WindowBoardUi& ui() { return ui_; }
    EngineUi& engineUi() { return vbUi_; }
    GnuVB& engine() { return vb_; }
    // The program is ending: the game's waits and the engine's requests end now, so an
    // offline match running around them stops and the program can end. Pauses given by
    // a test never wait, so only the platform's need ending.
    void endWaits() { ownPauses_.end(); }

private:
    void connectControls();
    // The engine's waits end with the game's, and what they mean is shown.
    GnubgProcess::Options withWaits(GnubgProcess::Options options);

    MainWindow& window_;
    BoardScreens& board_;
    SeededDice ownDice_;
    DiceSource& dice_;
    WindowBoardUi ui_;
    PlatformSound sound_;
    PlatformPauses ownPauses_;
    Pauses& pauses_;
    WaitingWavPlayer talk_;
    EngineNotices notices_;
    GnubgLibrary gnubg_;
    WindowEngineUi vbUi_;
    GnuVB vb_;
};
