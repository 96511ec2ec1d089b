#pragma once
// The engine wrapper of offline play: the engine door (game/engine.h) over GNU
// Backgammon. Each request prepares the position and the cube state, asks the
// engine's judgement (engine_library.h), rates the luck of a roll with its talking
// sound, and shows what the answer shows (winning chances, the engine's resignation
// phrases, errors).
//
// The engine keeps its evaluation depth between requests, as the library it stands for
// did: the winning chances use whatever depth the previous request or the start set.
// The cube, the score and the side on roll are each request's own.
#include "engine/engine_library.h"
#include "game/engine.h"
#include <QString>
#include <functional>

struct Settings;

// A winning chance in hundredths of a percent as shown: "52.34%", "50%", "0.01%".
QString winChanceText(int hundredths);

// The luck sound kind (1..8) for a roll's luck r, 0 for none; bounds are strict.
// The engine's rolls play sounds only for a move request or the luck alone.
enum class EngineAsk { Luck, Chances, Resign, Cube, Move };
int luckKind(int whichSide, EngineAsk ask, int r);

// The sub-folder of "talking wavs" for a luck kind 1..8.
QString luckFolder(int kind);

// A play as the engine answers it (EngineMove): the steps written, and their text in the
// main window's numbering of the local side when localNumbering, else of the engine.
EngineMove moveText(const Play& play, bool localNumbering);

class GnuVB : public Engine {
public:
    // uniform picks the phrases and the luck sounds, uniform in [0, 1); the platform's
    // random source when not given (tests fix it).
    GnuVB(EngineLibrary& library, const Settings& settings, EngineUi& ui, QString programDir,
          std::function<double()> uniform = {});

    // Starts the engine; false (and the reason in error) when it cannot be used, so
    // offline play does not start. Until then every request but the count answers empty.
    bool initialize(QString* error);

    LegalMoves legalMoveCount(const EngineBoard& board, int sideOnRoll, int die1, int die2) override;
    QString cubeDecision(const EngineQuery& query) override;
    EngineMove bestMove(const EngineQuery& query) override;
    QString resignDecision(const EngineQuery& query) override;
    std::optional<bool> acceptsResignation(const EngineQuery& query, const QString& offered) override;
    void winningChance(const EngineQuery& query) override;
    void luck(const EngineQuery& query) override;

    void playLuckWav(int kind);


private:
    // A verdict's text, or a move with its play.
    using Answer = EngineMove;
    Answer ask(const EngineQuery& q, EngineAsk what);
    Answer run(const EngineQuery& q, EngineAsk what, const EngineCube& cube, int onRoll);
    void showChances(int whichSide);

    EngineLibrary& library_;
    const Settings& settings_;
    EngineUi& ui_;
    QString programDir_;
    std::function<double()> uniform_;
    bool started_ = false;

    // What the engine keeps between requests.
    int plies_ = 0;
    bool cubeful_ = false;
    Evaluation output_{};
};
