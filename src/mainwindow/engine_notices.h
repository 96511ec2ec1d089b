#pragma once
// What the player sees while the engine keeps him waiting: the status line says that
// the engine thinks, or that it stopped answering and is restarted (which the server
// pane keeps too), and shows the game's own status again once the request is over.
// The notice is only drawn over the status line: the game's status stays the game's,
// so its blink never takes the notice up.
#include "engine/gnubg_process.h"

class MainWindow;
class Match;
class ServerPaneUi;

class EngineNotices {
public:
    EngineNotices(const Match& game, MainWindow& window, ServerPaneUi& pane) : game_(game), window_(window), pane_(pane) {}
    void show(const EngineNotice& notice);

private:
    const Match& game_;
    MainWindow& window_;
    ServerPaneUi& pane_;
    bool restarting_ = false;   // the restart's notice stands; the thinking does not replace it
};
