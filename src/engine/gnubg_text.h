#pragma once
// The texts GNU Backgammon reads and writes on its socket.
#include "engine/engine_library.h"
#include <QString>
#include <vector>

// The FIBS-style board line the engine reads, written by the one board-line writer
// (game/board_line.h), with the side on roll as its first player. Dice 0 ask for a
// cube decision; doubled marks a pending double of the side on roll.
QString gnubgBoardLine(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2,
                       bool doubled);

// The rules of the game a request is judged under, appended to its line: the engine's
// socket has its own defaults otherwise (the Jacoby rule and beavers on), and the
// game plays neither unless the cube says so. " jacobyrule off beavers off".
QString gnubgRules(const EngineCube& cube);

// A move in the engine's text ("24/18 13/9", "bar/22*", "6/off(2)") as steps in the
// mover's numbering; false when the text cannot be read.
bool parseGnubgMove(const QString& text, std::vector<CheckerStep>& steps);
