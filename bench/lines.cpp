// How fast received text is cut into lines and dispatched: a burst of 10,000 lines
// as the server sends them (who-information, board, move and talk lines, plain text),
// in chunks of a network packet's size, through the line cutter and the line
// dispatcher with every neighbour empty.
#include "game/game_state.h"
#include "game/match_lines.h"
#include "platform/tcp_socket.h"
#include "session/event_delay.h"
#include "session/line_cutter.h"
#include "session/line_dispatcher.h"
#include "session/line_seams.h"
#include "session/session_flags.h"
#include "session/session_ui.h"
#include "session/wav_player.h"
#include "base/settings.h"
#include "base/terminal_sink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 10000;
constexpr int kChunkBytes = 1460;
constexpr int kRuns = 25;

struct Nothing : TerminalSink, PlayerListSink, TalkSink, BoardLineSink, OutputFilterSink, LineSender, EventDelay,
                 WavPlayer, SessionUi {
    qint64 count = 0;
    void showTerminal(const QString&) override { ++count; }
    void processPlayerLine(const QString&, const QStringList&, Action) override { ++count; }
    void firstWhoListLoaded() override {}
    void showKibitz(const QString&) override { ++count; }
    void showShout(const QString&) override { ++count; }
    bool showInOpenChat(const QString&, const QString&) override { return false; }
    void openChat(const QString&, const QString&) override { ++count; }
    bool isGagged(const QString&) const override { return false; }
    QString formatMessageAge(qint64) const override { return QString(); }
    void processBoardOutput(const QString&) override { ++count; }
    void processOutput(const QString&) override { ++count; }
    bool isConnected() const override { return true; }
    bool sendLine(const QString&) override { return true; }
    bool sendLineUnchecked(const QString&) override { return true; }
    void delayMs(int) override {}
    void playAndWait(const QString&) override {}
    QWidget* window() override { return nullptr; }
    void setStatus(const QString&) override {}
    void startStatusBlink() override {}
    void setBusyCursor(bool) override {}
    void showClock(const QString&) override {}
    void showActivityIcon(int) override {}
    void showPlayerLists(bool) override {}
    void clearPlayerLists() override {}
    void setReadyPicture(bool) override {}
    QString opponentName() const override { return QStringLiteral("bob"); }
    bool progressWindowVisible() const override { return false; }
    void clearForNewMatch() override {}
    void showShoutPane() override {}
    void enterOnlineMode() override {}
    QString exitButtonCaption() const override { return QString(); }
    void setExitButtonCaption(const QString&) override {}
    void exitProgram() override {}
    void setConnectMenuEnabled(bool) override {}
    void showEmptyBoard() override {}
    void releaseOfflineMatch() override {}
    void reloadCannedMenus() override {}
    void openAccountDialog() override {}
    void playConnectMusic(const QString&) override {}
    void neutralizeSettings() override {}
};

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString text = burst();
    QStringList chunks;
    for (qsizetype at = 0; at < text.size(); at += kChunkBytes)
        chunks.append(text.mid(at, kChunkBytes));

    Nothing nothing;
    GameState game;
    SessionFlags flags;
    flags.isOnline = true;
    flags.whoQueriesSent = true;
    Settings settings;
    std::vector<qint64> runs;
    qint64 reached = 0;
    for (int run = 0; run < kRuns; ++run) {
        MatchLines matchLines;
        LineDispatcher dispatcher(game, flags, matchLines, settings, SessionPaths{},
                                  DispatcherLinks{nothing, nothing, nothing, nothing, nothing,
                                                  LineRoutes{&nothing, &nothing, &nothing, &nothing}});
        LineCutter cutter(dispatcher, nothing, nothing, nothing, nothing, flags);
        nothing.count = 0;
        QElapsedTimer timer;
        timer.start();
        for (const QString& chunk : chunks)
            cutter.processFibsString(chunk);
        runs.push_back(timer.nsecsElapsed());
        reached = nothing.count;
    }
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2] / 1e6;
    const double best = runs.front() / 1e6;
    std::printf("lines: %d in %lld chunks of %d bytes; %lld reached a neighbour per run\n", kLines,
                static_cast<long long>(chunks.size()), kChunkBytes, static_cast<long long>(reached));
    std::printf("burst: median %.2f ms, best %.2f ms over %d runs\n", median, best, kRuns);
    std::printf("rate: %.0f lines/s (median)\n", kLines / (median / 1000.0));
    return 0;
}
