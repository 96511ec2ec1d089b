// A board line to a fully drawn board: the position model's update plus the redraw into
// the visible picture and its paint on a shown board widget, timed per line over a
// recorded match (gnubg playing itself, 3 points, 160 board lines). Beside it, in the
// same run, a board line to the drawn main window of the whole program: the game's
// announcements, the labels' texts, their layout and the paint of what changed, until
// the event loop has nothing left to do.
//
//   build/bench/bench_board [style] [rounds]
// The style defaults to "default".
#include "board_rig.h"
#include "window_rig.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

void printFigures(const std::vector<double>& perLine, const char* budget)
{
    std::printf("median %.3f ms per line, 90th percentile %.3f ms, max %.3f ms%s\n", percentile(perLine, 0.5),
                percentile(perLine, 0.9), percentile(perLine, 1.0), budget);
}

// Each line read as a game's first board, as the board-only figure reads it, then the
// window brought up to date: the labels' layout and the paint of what changed.
void timeDrawnWindow(const QStringList& lines, int rounds, const QString& style)
{
    WindowRig rig;
    if (!rig.load(style))
        return;
    int layouts = 0;
    QObject::connect(&rig.program->window(), &MainWindow::laidOut, [&layouts] { ++layouts; });
    std::vector<double> perLine;
    perLine.reserve(std::size_t(rounds) * std::size_t(lines.size()));
    QElapsedTimer timer;
    for (int r = 0; r < rounds; ++r) {
        for (const QString& line : lines) {
            arrangedState(rig.game()).gameInit = true;
            timer.start();
            rig.game().processBoardOutput(line);
            QCoreApplication::processEvents();
            perLine.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("board line to drawn window, labels included, %lld lines, %.2f layouts per line\n",
                static_cast<long long>(perLine.size()), double(layouts) / double(perLine.size()));
    printFigures(perLine, "");
}

} // namespace

int main(int argc, char** argv)
{
    preferOffscreen();
    QApplication app(argc, argv);
    const QString style = styleArgument(argc, argv);
    const int rounds = countArgument(argc, argv, 20);

    const QStringList lines = recordedMatch();
    if (lines.isEmpty()) {
        std::fprintf(stderr, "no recorded match\n");
        return 1;
    }

    BoardRig rig;
    if (!rig.load(style))
        return 1;

    std::vector<double> perLine;
    perLine.reserve(std::size_t(rounds) * std::size_t(lines.size()));
    QElapsedTimer timer;
    for (int r = 0; r < rounds; ++r) {
        for (const QString& line : lines) {
            // Every line read as a game's first board, so each one is read and drawn in
            // full (the server's dice-less boards between rolls would cost nothing).
            rig.gs.gameInit = true;
            timer.start();
            rig.game.processBoardOutput(line);
            rig.board->repaint();
            perLine.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("board line to drawn board, style \"%s\" %dx%d, %lld lines (%d rounds of %lld)\n",
                qPrintable(rig.settings.prfBoardStyle), rig.display.boardSize().width(), rig.display.boardSize().height(),
                static_cast<long long>(perLine.size()), rounds, static_cast<long long>(lines.size()));
    if (!rig.quiet.terminal.isEmpty())
        std::printf("%lld lines refused, the first: %s\n", static_cast<long long>(rig.quiet.terminal.size()),
                    qPrintable(rig.quiet.terminal.first()));
    printFigures(perLine, " (budget 4 ms)");
    timeDrawnWindow(lines, rounds, style);
    return 0;
}
