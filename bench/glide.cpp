// One checker glide across the board at the calibrated speed: its wall time against the
// CPU time the whole process spends meanwhile. A glide waits for its frames by sleeping,
// so it should hold only a small fraction of one core (under 20%).
//
//   build/bench/bench_glide [style] [glides]
// The style defaults to "default", the glides to 7. Each glide starts from the same board
// line, read through the game's model and drawn on a shown board widget; the model then
// moves black's top checker of 13 to the empty point 1, as a move text or a click does,
// and the display glides it frame by frame.
#include "median.h"
#include "board_rig.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// The start position with white's two back checkers moved from 1 to 18, so that black's
// checkers on 13 can glide to point 1, across the whole width of the board.
const QString kBoardLine = QStringLiteral(
    "board:You:gnubg:3:0:0:0:0:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:-2:-5:0:0:0:0:2:0:1:2:1:0:0:1:1:1:0:1:-1:0:25:"
    "0:0:0:0:0:0:0:1");
constexpr int kFrom = 13;
constexpr int kTo = 1;

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The top checker of black's `point`, or -1.
int topBlackChecker(const GameState& gs, int point)
{
    int found = -1;
    for (int i = 0; i < int(gs.blackCheckers.size()); ++i) {
        const CheckerRecord& r = gs.blackCheckers[std::size_t(i)];
        if (r.point == point && (found < 0 || r.slot > gs.blackCheckers[std::size_t(found)].slot))
            found = i;
    }
    return found;
}

struct Glide {
    double wall = 0;
    double cpu = 0;
    double share() const { return wall > 0 ? 100.0 * cpu / wall : 0; }
};

} // namespace

int main(int argc, char** argv)
{
    preferOffscreen();
    QApplication app(argc, argv);
    const int glides = countArgument(argc, argv, 7);
    BoardRig rig;
    if (!rig.load(styleArgument(argc, argv)))
        return 1;
    // The first start's speed and animation settings.
    rig.display.initAnimDelay();
    Settings& settings = rig.settings;
    settings.prfAnimateCheckersB = true;
    settings.prfAnimateCheckersW = true;
    GameState& gs = rig.gs;

    std::printf("glide of black's top checker from %d to %d, style \"%s\" %dx%d, speed %d (%d us per frame)\n",
                kFrom, kTo, qPrintable(settings.prfBoardStyle), rig.display.boardSize().width(),
                rig.display.boardSize().height(), settings.prfAnimDelay, settings.prfAnimDelay * 10);
    std::vector<Glide> results;
    for (int g = 0; g < glides; ++g) {
        gs.gameInit = true;   // read and drawn in full each time
        rig.game.processBoardOutput(kBoardLine);
        QCoreApplication::processEvents();
        int checker = topBlackChecker(gs, kFrom);
        int destination = kTo;
        if (checker < 0) {
            std::fprintf(stderr, "the board line put no black checker on %d\n", kFrom);
            return 1;
        }
        const CheckerRecord start = gs.blackCheckers[std::size_t(checker)];

        const double cpu0 = processCpuMs();
        const double wall0 = wallMs();
        const bool moved = rig.game.mover().moveBlackChecker(checker, destination, true);
        QCoreApplication::processEvents();   // the landing's paint belongs to the glide
        const Glide r{wallMs() - wall0, processCpuMs() - cpu0};

        if (!moved || gs.blackCheckers[std::size_t(checker)].point != kTo) {
            std::fprintf(stderr, "the move was refused: %s\n", qPrintable(rig.quiet.terminal.join(u'\n')));
            return 1;
        }
        const CheckerRecord end = gs.blackCheckers[std::size_t(checker)];
        if (g == 0) {
            const QPoint from = rig.display.placeOf(start);
            const QPoint to = rig.display.placeOf(end);
            std::printf("pixels (%d,%d) to (%d,%d)\n", from.x(), from.y(), to.x(), to.y());
        }
        std::printf("glide %d: wall %7.1f ms, CPU %6.1f ms, CPU/wall %5.1f%%\n", g + 1, r.wall, r.cpu, r.share());
        results.push_back(r);
    }

    std::vector<double> wall, cpu, share;
    for (const Glide& r : results) {
        wall.push_back(r.wall);
        cpu.push_back(r.cpu);
        share.push_back(r.share());
    }
    std::printf("median:  wall %7.1f ms, CPU %6.1f ms, CPU/wall %5.1f%% of one core (limit 20%%)\n", median(wall),
                median(cpu), median(share));
    return 0;
}
