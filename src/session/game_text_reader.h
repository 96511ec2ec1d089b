#pragma once
// The session's one reader of the server's game texts: a line, cut once, becomes the
// GameText it tells (game/game_text.h), or nothing. The line dispatcher and the output
// filter hand the value to the game at their rows for it; what the text means is the
// game's (Match::read).
#include "game/game_text.h"
#include <QStringView>
#include <optional>

class ServerLine;

std::optional<GameText> readGameText(const ServerLine& line);

// A token that begins like a number and reads as one ("2", "-3", ".5"); most tokens
// are words.
bool isNumber(QStringView token);

// The texts of the turn (a roll, the only move, please move): the dispatcher hands them
// to the game at its own rows; every other game text the output filter hands on at its
// rows, in their order.
bool isTurnText(const GameText& text);
