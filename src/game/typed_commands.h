#pragma once
// The player's own server commands typed while no server is connected: against the
// engine they play the game as the server would play them online, through the same
// road as the mouse ("move 13-9 13-11" presses those checkers with the die each move
// uses and then the dice; "roll", "double", "accept", "reject", "resign n|g|b"). A line
// that cannot be played now, or that only a server would answer, is not dropped: the
// server pane and the status line say why it went nowhere. While a server is connected,
// the player's own move typed in his turn is entered the same way, so it is logged and
// sent as the board's move is.
#include "game/play_parts.h"

class MatchPlay;

class TypedCommands {
public:
    TypedCommands(PlayParts& ctx, MatchPlay& play) : ctx_(ctx), play_(play) {}

    // Offline every line is the game's (true). While a server is connected only the
    // player's own move in his turn is: false sends the line to the server as typed.
    bool play(const QString& line);

private:
    bool playOnline(const QString& line);
    void move(const QStringList& steps, const QString& line);
    // The steps entered from the turn's start and committed, as the board enters them;
    // a step that cannot be played is told and nothing is committed.
    void enter(const QList<TurnMove>& moves, const QStringList& steps);
    void roll();
    void cubeAction();
    void answerDouble(bool take);
    void resign(const QStringList& words);
    // Whether a game against the engine is being played: else the reason is told.
    bool gameRuns(const QString& line);
    void tell(const QString& text);

    PlayParts& ctx_;
    MatchPlay& play_;
};
