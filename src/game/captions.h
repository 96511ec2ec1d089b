#pragma once
// The board's labels. The game keeps what they tell as facts (match_facts.h); each
// helper below writes one of them and announces it when its caption changed (the
// status at every write, as others write its line too), so the fact and the label
// agree and an unchanged label costs its views nothing. One fact is written unshown:
// the length an offline match is about to be played at, kept while the label still
// shows the last match's until the start shows 0. Nobody reads a label back: the game
// and the other rooms read the facts, and only a view that draws a label asks for its text.
#include "game/game_labels.h"
#include "game/game_state.h"

class MatchEvents;

// The status that asks the local side to roll or double, after a board line or the
// opponent's move.
inline const QString yourTurnToRollOrDouble = QStringLiteral("It's your turn to roll or double");

// The labels that show a fact of the match.
enum class FactLabel { Player1, Player2, Score1, Score2, Match, Status };

// The text a label draws for the facts: an unset number leaves it empty, an unlimited
// match reads "unlimited", an offline match's start 0.
QString captionOf(const MatchFacts& facts, FactLabel label);
// The text any board label draws, the pips as last shown included.
QString captionOf(const GameState& game, GameLabel label);

// New names; the ratings shown beside the old ones go.
void showNames(MatchFacts& facts, MatchEvents& events, const QString& player1, const QString& player2);
// After an offline match: the name labels show the ratings beside the names.
void showRatings(MatchFacts& facts, MatchEvents& events, const OfflineRatings& ratings);
void showMatchLength(MatchFacts& facts, MatchEvents& events, MatchLength length);
// An offline match's start: the match label reads 0 until a board line shows the
// length, which the rules count with meanwhile.
void showLengthAsZero(MatchFacts& facts, MatchEvents& events);
// The score of the local side (Score1) or of the opponent (Score2).
void showScore(MatchFacts& facts, MatchEvents& events, bool local, int score);
void showStatus(MatchFacts& facts, MatchEvents& events, const QString& text);
// Both pip labels show the pip counts of the position.
void showPips(GameState& game, MatchEvents& events);
