#pragma once
// The player's own server commands typed while no server is connected: against the
// engine they play the game as the server would play them online, through the same
// road as the mouse ("move 13-9 13-11" presses those checkers with the die each move
// uses and then the dice; "roll", "double", "accept", "reject", "resign n|g|b"). A line
// that cannot be played now, or that only a server would answer, is not dropped: the
// server pane and the status line say why it went nowhere.
#include "game/play_parts.h"

class MatchPlay;

class TypedCommands {
public:
    TypedCommands(PlayParts& ctx, MatchPlay& play) : ctx_(ctx), play_(play) {}

    void play(const QString& line);

private:
    void move(const QStringList& steps, const QString& line);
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
