#pragma once
// The board's labels. The game keeps what they tell as values (GameState::labels); each
// helper below writes one of them and shows it, so the value and the label always agree.
// Nobody reads a label back: the game and the other rooms read the values, and only a
// view that draws a label asks for its text.
#include "game/board_ui.h"
#include "game/game_state.h"

// The text a label draws for the values the game keeps.
QString captionOf(const GameState& gs, BoardUi::Label label);

void showNames(GameState& gs, BoardUi& ui, const QString& player1, const QString& player2);
void showMatchLength(GameState& gs, BoardUi& ui, int matchLength);
// The score of the local side (Score1) or of the opponent (Score2).
void showScore(GameState& gs, BoardUi& ui, bool local, int score);
void showStatus(GameState& gs, BoardUi& ui, const QString& text);
// Both pip labels show the pip counts of the game state.
void showPips(GameState& gs, BoardUi& ui);
