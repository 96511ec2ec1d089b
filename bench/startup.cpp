// Start-up time: from starting the process to its main window shown, as the median of
// several runs of the built program in a fresh home folder (the first run sets up the
// data folder, the later ones read the settings the earlier ones wrote).
//   bench_startup [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../brenvoke");

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("BRENVOKE_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> first, rest;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.start(program, QStringList());
        bool shown = false;
        while (!shown && process.waitForReadyRead(30000))
            shown = process.readAllStandardOutput().contains("shown");
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        process.waitForFinished(30000);
        if (!shown) {
            std::fprintf(stderr, "run %d: the window was never shown (%s)\n", i + 1,
                         process.readAllStandardError().constData());
            return 1;
        }
        (i == 0 ? first : rest).push_back(ms);
    }
    std::sort(rest.begin(), rest.end());
    std::printf("start to main window shown, first run (data folder set up): %.1f ms\n", first[0]);
    if (!rest.empty())
        std::printf("start to main window shown, median of %zu later runs: %.1f ms (min %.1f, max %.1f)\n",
                    rest.size(), rest[rest.size() / 2], rest.front(), rest.back());
    return 0;
}
