#pragma once
// What the server's game texts mean for the game: a double turns the cube, a dance
// clears the dice, a resignation waits for its answer, a win bears the winner's
// checkers off and counts the points. The game's door hands every GameText here
// (Match::read); offline play applies the texts it makes itself through the same rules
// and writes their lines only to the log and the server pane.
#include "game/game_text.h"
#include "game/play_parts.h"

class MatchPlay;

// The cube turns to the next value, drawn offered to the other side of the one who
// doubled.
void cubeDoubled(PlayParts& ctx, bool byLocalSide);

// A match the user plays starts: it is logged, the first board line shows its roll,
// and no double, move count or legal moves are left of the last one.
void matchStarts(PlayParts& ctx);

// The match the user played is over and its log is closed.
void matchEnds(PlayParts& ctx, bool localWon);

// Offline, the engine doubled: its line is written, the cube turns, the status and
// its sound say so.
void engineDoubled(PlayParts& ctx);

class TextRules {
public:
    TextRules(PlayParts& ctx, MatchPlay& play) : ctx_(ctx), play_(play) {}

    void read(const GameText& text);

    void operator()(const gametext::Rolled& text);
    void operator()(const gametext::OnlyMove& text);
    void operator()(const gametext::PleaseMove& text);
    void operator()(const gametext::AlreadyRolled& text);
    void operator()(const gametext::MoveRefused& text);
    void operator()(const gametext::AskedToDouble& text);
    void operator()(const gametext::RollOrDouble& text);
    void operator()(const gametext::NextGameOffered& text);
    void operator()(const gametext::Doubles& text);
    void operator()(const gametext::Danced& text);
    void operator()(const gametext::ResignWanted& text);
    void operator()(const gametext::ResignOffered& text);
    void operator()(const gametext::Wins& text);
    void operator()(const gametext::GameWon& text);
    void operator()(const gametext::MatchWon& text);
    void operator()(const gametext::Watching& text);
    void operator()(const gametext::Saved& text);
    void operator()(const gametext::Invited& text);
    void operator()(const gametext::MatchStart& text);

private:
    bool isLocal(const QString& name) const { return name == ctx_.gs.facts.player1; }
    bool isOpponent(const QString& name) const { return name == ctx_.gs.facts.player2; }
    // The user plays this match himself, online or against the engine.
    bool userPlays() const;
    void gameWonBy(bool localSide, int points);

    PlayParts& ctx_;
    MatchPlay& play_;
};
