// How fast a long match log becomes a Jellyfish match file, and how fast the replay
// indexes it: a 25-game match of about 2,000 lines, each figure the best of several runs
// beside its reference.
#include "records/log_replay.h"
#include "records/log_to_mat.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

// Each game has kTurnsPerGame turns of both sides; each figure is the best of kRuns runs, printed
// beside its reference in ms.
constexpr int kGames = 25;
constexpr int kTurnsPerGame = 12;
constexpr int kRuns = 20;
constexpr double kConvertReferenceMs = 50;
constexpr double kIndexReferenceMs = 10;

// The two placeholders take the game number and half of it, so every game's board differs.
const QString kBoard = QStringLiteral(
    "board:You:alice:25:%1:%2:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:6:2:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");

// One opening line, then five lines per game start, six per turn and two at its end: 1 + 25 × (5 +
// 72 + 2) = 1,976 lines.
QStringList matchLog()
{
    QStringList log{QStringLiteral("** Player alice has joined you for a 25 point match.")};
    for (int g = 0; g < kGames; ++g) {
        const QString board = kBoard.arg(g).arg(g / 2);
        log << QStringLiteral("Starting a new game with alice.") << QStringLiteral("You rolled 6, alice rolled 1")
            << QStringLiteral("It's your turn to move.") << board << QStringLiteral("You move 13-7 8-7 ");
        for (int t = 0; t < kTurnsPerGame; ++t)
            log << QStringLiteral("alice rolls 6 and 4.") << QStringLiteral("alice moves 1-7 7-11 .") << board
                << QStringLiteral("You roll 3 and 1.") << QStringLiteral("You move 8-5 6-5 ") << board;
        log << QStringLiteral("You win the game and get 1 point. Congratulations!")
            << QStringLiteral("score in 25 point match: alice-%1 You-%2").arg(g / 2).arg(g);
    }
    return log;
}

template <class F>
double bestMs(F run)
{
    // Starts far above any run, so the first run always replaces it.
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList log = matchLog();
    qsizetype size = 0;
    // Keeps the match file's length for the report; the conversion's int callback is ignored.
    const double convert = bestMs([&] { size = convertLogToMat(log, [](int) {}).text.size(); });
    // Every callback of the replay does nothing, and the one returning a number always returns 0.
    LogReplay replay(LogReplayParts{[](const QString&) { return 0; }, [](const QString&) {}, [](bool) {}, [](const QStringList&) {}});
    // The same replay object opens the whole log again on each run.
    const double index = bestMs([&] { replay.open(log); });
    std::printf("log of %lld lines, %d games; match file of %lld characters\n", static_cast<long long>(log.size()),
                kGames, static_cast<long long>(size));
    std::printf("conversion to .mat: %.2f ms (reference %.0f ms)\n", convert, kConvertReferenceMs);
    std::printf("replay index:       %.2f ms (reference %.0f ms)\n", index, kIndexReferenceMs);
    return 0;
}
