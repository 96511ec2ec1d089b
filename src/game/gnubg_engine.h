#pragma once
// The engine layer over GNU Backgammon itself: one child process of /usr/games/gnubg,
// started at the first request and kept alive, serving its "external" interface on a
// Unix socket in a private folder (no network, no rc files, locale C, its own HOME).
// Measured on this road: a 0-ply evaluation of a board line answers in well under a
// millisecond, while the engine's Python bridge costs about 10 ms per call whatever
// the plies, so every request goes through the socket:
//   evaluation        "evaluation fibsboard <line> plies N cubeful|cubeless"
//   0-ply best move   the board line with the dice (the engine's own move search,
//                     set to 0 plies in the start-up commands)
//   deeper best move  our generator lists the plays, the engine rates each resulting
//                     position at 0 plies, the best eight (within 0.16 equity) again
//                     at the asked plies, as the engine's own move filter does
//   cube              the board line without dice ("double" or "roll"), then with the
//                     double offered ("take" or "drop"): double/take, double/pass,
//                     too good (no double although the other side would pass) or no
//                     double; the verdict is the engine's 0-ply one, the only plies any
//                     caller asks for
//   luck              see vbLuckAnalysis
//
// Luck scale: vbLuckAnalysis returns 10000 times the luck of the roll in cubeless
// money equity for the side on roll, that is the 0-ply equity after the engine's best
// play of this roll minus the mean of the same over all 36 rolls. So 4000 is a roll
// worth 0.4 of a point above the average roll (lucky), 10000 a whole point (very
// lucky), -5000 and -8000 half and eight tenths of a point below it (unlucky, very
// unlucky).
//
// A missing program, a process that dies or a request that times out never hangs the
// caller: a failed request restarts the process once and is asked again, then
// EngineError is thrown.
#include "game/engine.h"
#include "game/engine_position.h"
#include "game/movegen.h"
#include <QString>
#include <memory>

class QProcess;
class QTemporaryDir;

extern const QString engineNotFoundText;   // "GNU Backgammon engine not found: ..."
extern const QString defaultEngineProgram; // /usr/games/gnubg

// What the start-up check tells the user about the engine: empty when the program
// this layer starts is there and can be run, else the message naming it.
QString engineProgramProblem(const QString& program = defaultEngineProgram);

// The cube state of a request. owner and score are indexed by side (0/1).
struct EngineCube {
    int value = 1;
    int owner = -1;      // -1 centred
    int onMove = 0;      // the side on roll in the position
    int matchLength = 0; // 0 money
    int score[2] = {0, 0};
    bool crawford = false;
    bool jacoby = false;
    bool beaver = false;
};

// The FIBS-style board line the engine reads, with the side on roll (onRollSide)
// as its first player. Dice 0 ask for a cube decision; doubled marks a pending double
// of the side on roll.
QString gnubgBoardLine(const EnginePosition& pos, const EngineCube& cube, int onRollSide, int die1, int die2,
                       bool doubled);

// A move in the engine's text ("24/18 13/9", "bar/22*", "6/off(2)") as steps in the
// mover's numbering; false when the text cannot be read.
bool parseGnubgMove(const QString& text, std::vector<CheckerStep>& steps);

class GnubgEngine : public Engine {
public:
    struct Options {
        QString program = defaultEngineProgram;
        int startTimeoutMs = 20000;
        int requestTimeoutMs = 60000;
    };
    GnubgEngine();
    explicit GnubgEngine(Options options);
    ~GnubgEngine() override;

    void vbEvalInitialise() override;
    void vbSetEvalContext(int32_t plies, int32_t, int32_t, int32_t, int32_t cubeful) override;
    void vbSetCubeInfo(int32_t cubeValue, int32_t owner, int32_t onMove, int32_t matchLength, const int32_t* score,
                       int32_t crawford, int32_t jacoby, int32_t beaver) override;
    int32_t vbEvaluatePosition(const int32_t* position, int32_t* output) override;
    void vbEvaluatePositionCubeful(const int32_t* position, int32_t* output, int32_t plies) override;
    int32_t vbFindBestMove(int32_t* bestMove, int32_t die1, int32_t die2, const int32_t* position) override;
    int32_t vbLuckAnalysis(const int32_t* position, int32_t die1, int32_t die2, int32_t) override;
    void vbFindPubevalMove(int32_t die1, int32_t die2, const int32_t* position, int32_t* bestMove) override;

    // One request line, one answer line (without its line end); starts the process
    // when needed. Throws EngineError.
    QString request(const QString& line);
    // The running child's process id, 0 when none runs.
    qint64 processId() const;

private:
    struct Probabilities {
        double p[5] = {};   // win, win gammon, win bg, lose gammon, lose bg
        double last = 0;    // cubeful equity / match winning chance, or cubeless equity
        double cubelessEquity() const { return 2 * p[0] - 1 + p[1] - p[3] + p[2] - p[4]; }
    };
    void start();
    void stop();
    bool exchange(const QString& line, QString& answer, QString& why);
    EnginePosition checked(const int32_t* position) const;
    Probabilities evaluate(const EnginePosition& pos, int onRollSide, int plies, bool cubeful);
    // Cubeless 0-ply equity for the mover after the play.
    double equityAfter(const Play& play, int side);
    Play bestPlayAtZero(const EnginePosition& pos, int onRollSide, int die1, int die2);

    Options options_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> process_;
    int fd_ = -1;
    int plies_ = 0;
    bool cubeful_ = false;
    EngineCube cube_;
};
