// A board line to a fully drawn board: the position model's update plus the redraw into
// the visible picture and its paint on a shown board widget, timed per line over a
// recorded match (gnubg playing itself, 3 points, 160 board lines).
//
//   build/bench/bench_board [style] [rounds]
// The program folder is found as the program finds it (BRENVOKE_PROGRAM_DIR, else the
// build tree's data folder); the style defaults to "default".
#include "../tests/display/quiet_game.h"
#include "display/board_display.h"
#include "display/board_widget.h"
#include "display/frame_clock.h"
#include "game/game_actions.h"
#include "platform/program_folder.h"
#include "platform/recording_reporter.h"
#include "platform/recording_sound_player.h"
#include "shell/settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QStringList recordedMatch()
{
    // Beside the display tests, found from this source file's place.
    QFile f(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../tests/display/data/recorded_match.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString style = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("default");
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 20;

    const QStringList lines = recordedMatch();
    if (lines.isEmpty()) {
        std::fprintf(stderr, "no recorded match\n");
        return 1;
    }

    GameState gs;
    Settings settings;
    Geometry geometry;
    MatchLines matchLines;
    QuietGame quiet;
    RecordingSoundPlayer sound;
    RecordingReporter reporter;
    SteadyFrameClock clock;
    SeededDice dice(1);
    BoardDisplay display(gs, settings, geometry, quiet, sound, quiet, reporter, clock);
    QTemporaryDir userData;
    if (!display.loadStyle(programFolder(), style, 1280)) {
        std::fprintf(stderr, "%s\n(program folder %s)\n", qPrintable(reporter.texts().join(u'\n')),
                     qPrintable(programFolder()));
        return 1;
    }
    display.readFromDisk(QStringLiteral("data.txt"), programFolder(), userData.path() + u'/');
    BoardWidget board(display);
    board.show();

    GameContext ctx{gs, settings, matchLines, display, quiet, quiet, quiet, quiet, quiet, quiet, dice, quiet,
                    quiet, reporter};
    GameActions game(ctx);

    std::vector<double> perLine;
    perLine.reserve(std::size_t(rounds) * std::size_t(lines.size()));
    QElapsedTimer timer;
    for (int r = 0; r < rounds; ++r) {
        for (const QString& line : lines) {
            // Every line read as a game's first board, so each one is read and drawn in
            // full (the server's dice-less boards between rolls would cost nothing).
            gs.gameInit = true;
            timer.start();
            game.processBoardOutput(line);
            board.repaint();
            perLine.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("board line to drawn board, style \"%s\" %dx%d, %lld lines (%d rounds of %lld)\n",
                qPrintable(settings.prfBoardStyle), display.boardSize().width(), display.boardSize().height(),
                static_cast<long long>(perLine.size()), rounds, static_cast<long long>(lines.size()));
    if (!quiet.terminal.isEmpty())
        std::printf("%lld lines refused, the first: %s\n", static_cast<long long>(quiet.terminal.size()),
                    qPrintable(quiet.terminal.first()));
    std::printf("median %.3f ms per line, 90th percentile %.3f ms, max %.3f ms (budget 4 ms)\n",
                percentile(perLine, 0.5), percentile(perLine, 0.9), percentile(perLine, 1.0));
    return 0;
}
