// How fast received text is cut into lines and dispatched: a burst of 10,000 lines
// as the server sends them (who-information, board, move and talk lines, plain text),
// in chunks of a network packet's size, through the line cutter and the line
// dispatcher with every neighbour empty but a quiet game, which plays the board lines
// and move texts on its own state while nothing is drawn, heard or waited for. In the
// same run the burst is also cut at line ends and into
// tokens by a bare loop, the least any road can do; the ratio of the two shows what the
// road adds on top of cutting each line once.
#include "median.h"
#include "quiet_road.h"
#include "support/quiet_match.h"
#include "support/quiet_session.h"
#include "game/match.h"
#include "game/match_lines.h"
#include "session/line_cutter.h"
#include "session/line_dispatcher.h"
#include "session/session_flags.h"
#include "base/settings.h"
#include "base/split_string.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kLines = 10000;
constexpr int kChunkBytes = 1460;
constexpr int kRuns = 25;

QString burst()
{
    const QString board = QStringLiteral(
        "board:You:bob:5:1:2:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0");
    const QString kinds[] = {
        QStringLiteral("5 player%1 - - 1 0 1623.57 412 7 1765812345 host%1.example.org BrenvokeX -"),
        board,
        QStringLiteral("bob moves 24-18 13-11 ."),
        QStringLiteral("13 player%1 anyone for a 5 point match?"),
        QStringLiteral("15 player%1 nice double"),
        QStringLiteral("12 player%1 hello there, good luck"),
        QStringLiteral("You roll 3 and 5."),
        QStringLiteral("player%1 and someone start a 7 point match."),
        QStringLiteral("8 player%1 player%1 drops connection."),
        QStringLiteral("7 player%1 player%1 logs in."),
    };
    QString text;
    for (int i = 0; i < kLines; ++i) {
        const QString& kind = kinds[i % std::size(kinds)];
        text += (kind.contains(QLatin1String("%1")) ? kind.arg(i) : kind) + QStringLiteral("\r\n");
    }
    return text;
}

// The same chunks cut at CR and LF (a line may span chunks) and each line into its
// tokens at blank, colon and comma; the count of tokens keeps the work from being
// optimised away.
qint64 bareCutAndTokenize(const QStringList& chunks)
{
    qint64 tokens = 0;
    QString tail;
    for (const QString& chunk : chunks) {
        const QStringView text(chunk);
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
                continue;
            // A line within the chunk is tokenized where it stands; only one that began
            // in an earlier chunk is put together first.
            const QStringView piece = text.mid(start, i - start);
            if (tail.isEmpty()) {
                tokens += splitString(piece, u" :,").size();
            } else {
                tail += piece;
                tokens += splitString(tail, u" :,").size();
                tail.clear();
            }
            start = i + 1;
        }
        tail += text.mid(start);
    }
    return tokens;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString text = burst();
    const QStringList chunks = chunksOf(text, kChunkBytes);
    QuietRoad road;
    std::vector<double> runs; // ms
    std::vector<double> bareRuns; // ms
    qint64 reached = 0;
    qint64 tokens = 0;
    for (int run = 0; run < kRuns; ++run) {
        runs.push_back(road.run(chunks));
        reached = road.nothing.count;

        QElapsedTimer timer;
        timer.start();
        tokens = bareCutAndTokenize(chunks);
        bareRuns.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double middle = median(runs);
    const double best = *std::min_element(runs.begin(), runs.end());
    const double bare = median(bareRuns);
    std::printf("lines: %d in %lld chunks of %d bytes; %lld reached a neighbour per run\n", kLines,
                static_cast<long long>(chunks.size()), kChunkBytes, static_cast<long long>(reached));
    std::printf("burst with a quiet game: median %.2f ms, best %.2f ms over %d runs\n", middle, best, kRuns);
    std::printf("rate: %.0f lines/s (median)\n", kLines / (middle / 1000.0));
    std::printf("bare cut and tokenize: median %.2f ms (%lld tokens per run)\n", bare,
                static_cast<long long>(tokens));
    std::printf("ratio road/bare: %.2fx (reference: 3.1-4.6x while lines were cut three times; goal under 3x)\n",
                middle / bare);
    return 0;
}
