#pragma once
// The offline match against the engine: its start, each game's opening roll and
// first board line, the end of a game and of the match with the scores and the
// rating update, and refused doubles. What its text lines tell it applies itself; the
// lines are announced only for the match log and the server pane, as a server's text
// lines are shown; its board lines go to the game at once and into the match lines as
// the dispatcher logs a server's.
#include "game/play_parts.h"
#include "game/game_ports.h"
#include "game/offline_rating.h"
#include "game/offline_start_position.h"
#include <functional>

class MatchPlay;

class OfflineMatch : public OfflineGame {
public:
    // Starts the engine for offline play; false and the reason when it cannot.
    using EngineStarter = std::function<bool(QString* why)>;

    // The match drives the game play over the same context (for hints, self-play and
    // its start); settings is the writable copy the ratings go to (ctx.settings reads
    // the same object).
    OfflineMatch(PlayParts& ctx, MatchPlay& actions, Settings& settings, EngineStarter startEngine);

    // The offline menu: prepares the engine (the first time); false when offline play
    // cannot start, else the invitation dialog for the engine follows.
    bool prepareMatch(bool online);
    // The New Game button: true when the player wants a new match, asked unless a game
    // has just ended (or the offline menu will refuse anyway, online), so that one
    // stray click does not end the match being played.
    bool newMatchWanted(bool online);

    // A new match once the invitation dialog has set the length (isNewMatch).
    void newGnubgGame();

    // A game against the engine from this position, the local side on roll with newly
    // rolled dice; the engine is started the first time. False when it cannot start.
    bool startFromPosition(const OfflineStartPosition& position);

    void showStartBoard() override;
    void checkOfflineGameEnd(const QString& resignText) override;
    void localSidePassesDouble() override;
    void engineRefusesDouble() override;

    // The rating update at the end of a match the player played himself: a match in
    // which the engine played for him (self-play, also in part) leaves it as it was.
    void getRatings(int matchLength, bool won);

    // Menu "Toggle Double" and the hint button: with dice the best move shown for half
    // a second (in self-play played), without dice the cube verdict in the status line
    // (in self-play acted on).
    void toggleDouble();

    // Esc in the main window: ends self-play after asking.
    void keyPress(int key);

private:
    bool startEngine();
    // The flags, cube and scores of a match about to start.
    void prepareNewMatch();
    void feed(const QString& line);
    void logAndShow(const QString& gameLine);
    QString scoreLine() const;
    // The score ends the match: never in money play.
    bool winsTheMatch(int score) const;
    void endMatch(bool localWon);
    int refusedDoubleStake();
    void pauseOrTell(const QString& text);
    void hintMove();
    void cubeAdvice();

    PlayParts& ctx_;
    MatchPlay& actions_;
    Settings& settings_;
    EngineStarter startEngine_;
    bool engineReady_ = false;
    bool scored_ = false;   // the current game has been scored: never twice
    bool engineStoodIn_ = false;   // the engine played for the local side in this match
};
