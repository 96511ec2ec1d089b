#pragma once
// The board's labels. The game keeps what they tell as values (ViewState::labels); each
// helper below writes one of them and shows it, so the value and the label always agree.
// Nobody reads a label back: the game and the other rooms read the values, and only a
// view that draws a label asks for its text.
#include "game/board_ui.h"
#include "game/game_state.h"

// The status that asks the local side to roll or double, after a board line or the
// opponent's move.
inline const QString yourTurnToRollOrDouble = QStringLiteral("It's your turn to roll or double");

// The text a label draws for the values the game keeps.
QString captionOf(const LabelValues& values, BoardUi::Label label);

void showNames(LabelValues& values, BoardUi& ui, const QString& player1, const QString& player2);
void showMatchLength(LabelValues& values, BoardUi& ui, int matchLength);
// The score of the local side (Score1) or of the opponent (Score2).
void showScore(LabelValues& values, BoardUi& ui, bool local, int score);
void showStatus(LabelValues& values, BoardUi& ui, const QString& text);
// Both pip labels show the pip counts of the position.
void showPips(LabelValues& values, BoardUi& ui, const GamePosition& position);
