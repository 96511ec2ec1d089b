#pragma once
// The services of the game play in the running program: one dice source, the sounds
// and pauses, the server link and the engine. It attaches them to the window's game for
// as long as it lives, has the window's labels and the server pane follow what the game
// announces, and hands the board's clicks, buttons, menus and Esc to the game's door.
#include "game/dice.h"
#include "game/game_ports.h"
#include "game/match.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_library.h"
#include "mainwindow/engine_notices.h"
#include "mainwindow/platform_ports.h"
#include "mainwindow/board_labels.h"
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

    BoardLabels& labels() { return labels_; }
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
    BoardLabels labels_;
    PlatformSound sound_;
    PlatformPauses ownPauses_;
    Pauses& pauses_;
    WaitingWavPlayer talk_;
    EngineNotices notices_;
    GnubgLibrary gnubg_;
    WindowEngineUi vbUi_;
    GnuVB vb_;
    QMetaObject::Connection paneLines_;   // the game's lines shown in the server pane
};
