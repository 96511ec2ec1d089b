#pragma once
// Everything around the board and the position model that a display test or the board
// benchmark leaves out: the quiet ports of the game play and a board host that does
// nothing. Header only, so the benchmark shares it.
#include "display/board_display.h"
#include "support/quiet_game_ports.h"

struct QuietGame : QuietGamePorts {};
