#pragma once
// The engine's judgements over GNU Backgammon itself. Measured on this road: a 0-ply
// evaluation of a board line answers in well under a millisecond, while the engine's
// Python bridge costs about 10 ms per call whatever the plies, so every request goes
// through the socket of a gnubg process (gnubg_process.h, behind gnubg.h, which the
// tests and the fuzz targets stand in for):
//   evaluation   "evaluation fibsboard <line> plies N cubeful|cubeless", on the 0-ply process
//   best move    the board line with the dice: the engine's own move search (its move
//                filter, cubeful), on the process whose chequer play searches at the
//                asked plies; the answer is checked against our generator's plays
//   cube         the board line without dice ("double" or "roll"), then with the
//                double offered ("take" or "drop"), on the 0-ply process: double/take,
//                double/pass, too good (no double although the other side would pass)
//                or no double
//   luck         see below, on the 0-ply process
//   resignation  the board line without dice and "resignation 1|2|3" (the side on roll
//                offers it): "accept" or "reject", judged as the engine's own players
//                judge one, on the 0-ply process
// Every line carries the game's rules after it (gnubgRules): the Jacoby rule and
// beavers as the cube of the request says, never the socket's defaults.
//
// Depths: one process per depth in use (0 to 3), each started at its first request
// and kept. The engine's own search depth is fixed when its process starts, and the
// depths in use alternate within a turn (the engine's moves at the play plies, hints
// at the hint plies), so restarting one process at each change would pay the start-up
// (loading the networks, about half a second) again and again; a kept process costs
// only its memory, and keeps its cache.
//
// Luck scale: luck() returns 10000 times the luck of the roll in cubeless money equity
// for the side on roll, that is the 0-ply equity after the engine's best play of this
// roll minus the mean of the same over all 36 rolls. So 4000 is a roll worth 0.4 of a
// point above the average roll (lucky), 10000 a whole point (very lucky), -5000 and
// -8000 half and eight tenths of a point below it (unlucky, very unlucky).
#include "engine/engine_library.h"
#include "engine/gnubg_process.h"
#include <array>
#include <functional>
#include <memory>

class GnubgLibrary : public EngineLibrary {
public:
    static constexpr int maxPlies = 3;
    // Makes the gnubg whose chequer play searches at plies (0..3), at its first request.
    using GnubgMaker = std::function<std::unique_ptr<Gnubg>(int plies)>;

    GnubgLibrary();
    explicit GnubgLibrary(GnubgProcess::Options options);
    // Over gnubgs that stand in for the processes (tests, fuzzing).
    explicit GnubgLibrary(GnubgMaker make);

    void initialise() override;
    Evaluation evaluate(const EngineBoard& board, int onRoll, const EngineCube& cube, int plies, bool cubeful) override;
    CubeAnswer cubeDecision(const EngineBoard& board, int onRoll, const EngineCube& cube) override;
    bool acceptsResignation(const EngineBoard& board, int onRoll, const EngineCube& cube, int resigned) override;
    Play bestMove(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2,
                  int plies) override;
    int luck(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2) override;

    // The gnubg whose chequer play searches at plies (0..3), made at first need.
    Gnubg& gnubg(int plies);
    // The same as the child process it is; only for a library made over processes.
    GnubgProcess& process(int plies) { return dynamic_cast<GnubgProcess&>(gnubg(plies)); }

private:
    struct Probabilities {
        double p[5] = {};   // win, win gammon, win bg, lose gammon, lose bg
        double last = 0;    // cubeful equity / match winning chance, or cubeless equity
        double cubelessEquity() const { return 2 * p[0] - 1 + p[1] - p[3] + p[2] - p[4]; }
    };
    // meanwhile, when given, runs while the engine evaluates (Gnubg::request).
    Probabilities probabilities(const EngineBoard& board, int onRoll, const EngineCube& cube, int plies,
                                bool cubeful, const std::function<void()>& meanwhile = {});
    // Cubeless 0-ply equity for the mover after the play.
    double equityAfter(const Play& play, int onRoll, const EngineCube& cube, const std::function<void()>& meanwhile);
    // A move request made ready: whether the roll leaves a choice, and then its line.
    struct MoveAsk {
        int die1 = 0, die2 = 0;
        bool choice = false;
        QString line;
    };
    static MoveAsk moveAsk(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2);
    Play searched(const EngineBoard& board, int onRoll, const MoveAsk& ask, int plies);

    GnubgMaker make_;
    std::array<std::unique_ptr<Gnubg>, maxPlies + 1> gnubgs_;
};
