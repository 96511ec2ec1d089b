// Start-up time: from starting the process to its main window shown (its first turn of
// the event loop after show), as the median of several runs of the built program in a
// fresh home folder (the first run sets up the data folder, the later ones read the
// settings the earlier ones wrote). Beside it, the same measure of a bare Qt window
// (bench_bare_window) started the same way, the two alternating run by run, and their
// ratio: what the client does before its window shows beyond what any Qt window costs.
// And a window that paints what the client's first paint shows and nothing else
// (bench_first_paint_window): the floor of the client's start, and its ratio to the
// bare window.
//   bench_startup [runs]
#include "median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Milliseconds from the start of the program to its "shown", or nothing when it never said so.
std::optional<double> timeToShown(const QString& program, const QProcessEnvironment& env,
                                  const QStringList& arguments = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    bool shown = false;
    while (!shown && process.waitForReadyRead(30000))
        shown = process.readAllStandardOutput().contains("shown");
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(30000);
    if (!shown) {
        std::fprintf(stderr, "%s: the window was never shown (%s)\n", qPrintable(program),
                     process.readAllStandardError().constData());
        return std::nullopt;
    }
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(2, atoi(argv[1])) : 9;
    const QString client = QCoreApplication::applicationDirPath() + QStringLiteral("/../brenvoke");
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    const QString samePaint = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_first_paint_window");
    const QStringList picture{QStringLiteral(BRENVOKE_FIRST_PAINT_PICTURE)};

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("BRENVOKE_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> clientRuns, bareRuns, samePaintRuns;
    double firstRun = 0;
    for (int i = 0; i < runs; ++i) {
        const auto ours = timeToShown(client, env);
        const auto reference = timeToShown(bare, env);
        const auto floor = timeToShown(samePaint, env, picture);
        if (!ours || !reference || !floor)
            return 1;
        samePaintRuns.push_back(*floor);
        if (i == 0)
            firstRun = *ours;
        else
            clientRuns.push_back(*ours);
        bareRuns.push_back(*reference);
    }
    const double ours = median(clientRuns);
    const double reference = median(bareRuns);
    std::printf("start to main window shown, first run (data folder set up): %.1f ms\n", firstRun);
    std::printf("start to main window shown, median of %zu later runs: %.1f ms (min %.1f, max %.1f)\n",
                clientRuns.size(), ours, *std::min_element(clientRuns.begin(), clientRuns.end()),
                *std::max_element(clientRuns.begin(), clientRuns.end()));
    std::printf("bare Qt window shown, median of %zu runs: %.1f ms\n", bareRuns.size(), reference);
    std::printf("ratio client / bare window: %.2fx\n", ours / reference);
    const double floor = median(samePaintRuns);
    std::printf("window with the client's first paint only, median of %zu runs: %.1f ms\n", samePaintRuns.size(),
                floor);
    std::printf("ratio first-paint window / bare window: %.2fx; client / first-paint window: %.2fx\n",
                floor / reference, ours / floor);
    return 0;
}
