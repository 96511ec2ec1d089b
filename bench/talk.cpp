// How fast talk reaches the panes: 100,000 mixed talk lines (shouts of many shouters,
// kibitzes, whispers, stored messages, private lines, the user's echoes) through the
// line dispatcher into the shown kibitz and shout panes, the full-screen copy and the
// chat windows, with every styled append; the panes reach their scrollback cap after
// the first 10,000 lines. The lines come in chunks of about 4 KB, as the socket hands
// them over, and the event loop runs after each chunk: that is when the panes write the
// chunk's lines, scroll and paint, and that time is counted too. It prints the time
// per line of the first and of the last 10,000 lines: the cap must keep the last no
// slower than the first.
#include "support/quiet_match.h"
#include "support/quiet_session.h"
#include "base/reporter.h"
#include "base/settings.h"
#include "base/text_styles.h"
#include "game/match.h"
#include "support/arranged_state.h"
#include "game/match_lines.h"
#include "lobby/invitations.h"
#include "lobby/known_players.h"
#include "lobby/player_panel.h"
#include "lobby/server_lobby.h"
#include "lobby/talk.h"
#include "lobby/watch_timer.h"
#include "platform/shell_executor.h"
#include "platform/sound_player.h"
#include "session/line_dispatcher.h"
#include "session/session_flags.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 100000;
constexpr int kBlock = 10000;
constexpr int kChunkBytes = 4096;  // what one read of the socket hands over in a burst

struct Quiet : Reporter, SoundPlayer, ShellExecutor {
    void message(const QString&, const QString&, Icon) override {}
    bool ask(const QString&, const QString&) override { return false; }
    void playWav(const QString&, bool) override {}
    bool runShellExecute(const QString&) override { return false; }
};

QString talkLine(int i, qint64 now)
{
    switch (i % 8) {
    case 0:
        return QStringLiteral("13 shouter%1 anyone for a 5 point match? <b>now</b>").arg(i % 997);
    case 1:
        return QStringLiteral("15 bob nice double, well played %1").arg(i);
    case 2:
        return QStringLiteral("14 watcher%1 psst, look at that").arg(i % 50);
    case 3:
        return QStringLiteral("19 thanks %1").arg(i);
    case 4:
        return QStringLiteral("9 dora %1 back soon, ok?").arg(now - i);
    case 5:
        return QStringLiteral("12 friend%1 hello there, good luck").arg(i % 5);
    case 6:
        return QStringLiteral("16 friend%1 you too").arg(i % 5);
    default:
        return QStringLiteral("17 see you all %1").arg(i);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Nothing nothing;
    Quiet quiet;
    Settings settings;
    settings.prfSKibitz = true;
    const TextStyles styles = textStylesOf(settings);
    QuietMatch game;
    arrangedState(game.match).facts.player1 = QStringLiteral("You");
    arrangedState(game.match).facts.player2 = QStringLiteral("bob");
    KnownPlayers lists;
    lists.gagList = {QStringLiteral("spammer")};
    const QDateTime now = QDateTime::currentDateTime();

    QWidget window;
    auto* panes = new QHBoxLayout(&window);
    auto* kibitz = new QPlainTextEdit;
    auto* shouts = new QPlainTextEdit;
    panes->addWidget(kibitz);
    panes->addWidget(shouts);
    QWidget typingFrame;
    QWidget kibitzRow;
    new QHBoxLayout(&kibitzRow);
    window.resize(1000, 300);
    window.show();
    QTextEdit fullScreenCopy;

    Talk talk(TalkParts{nothing, quiet, nothing, quiet, [&quiet]() -> ShellExecutor& { return quiet; }, settings,
                        styles, game.match.state(), lists, QString(), QString(), [now] { return now; }, 15},
              TalkPaneParts{*kibitz, *shouts, typingFrame, kibitzRow, window, [] {}});
    talk.panes().showCopyIn(fullScreenCopy);

    SessionFlags flags;
    flags.isOnline = true;
    MatchLines matchLines;
    // The lobby's other pieces, which talk lines never reach.
    Invitations invitations(InviteParts{nothing, game.match, settings, QString()}, window);
    PlayerPanel players(PlayerPanelParts{lists, settings, game.match, nothing, quiet, nothing, QString(), QString(),
                                         nullptr, nullptr, nullptr});
    WatchTimer watchTimer(nothing, game.match.state(), [] { return QString(); });
    QWidget playerListView;
    ServerLobby lobby(ServerLobbyParts{lists, QString(), invitations, players, talk, watchTimer, playerListView});
    LineDispatcher dispatcher(flags, matchLines, settings, SessionPaths{},
                              DispatcherParts{nothing, nothing, nothing, nothing, nothing, lobby, game.match, nothing, nothing, [] {}});
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        lines.append(talkLine(i, now.toSecsSinceEpoch()));

    // The time of each block of lines, all of it, and the part of it spent in the
    // dispatcher before the event loop runs (the panes write their lines in the loop).
    std::vector<double> blockMs;
    std::vector<double> dispatchMs;
    QElapsedTimer timer;
    QElapsedTimer events;
    int chunkBytes = 0;
    for (int start = 0; start < kLines; start += kBlock) {
        qint64 eventNs = 0;
        timer.start();
        for (int i = start; i < start + kBlock; ++i) {
            dispatcher.splitFibString(lines[i]);
            chunkBytes += int(lines[i].size()) + 2;
            if (chunkBytes >= kChunkBytes || i == start + kBlock - 1) {
                chunkBytes = 0;
                events.start();
                app.processEvents();
                eventNs += events.nsecsElapsed();
            }
        }
        const qint64 all = timer.nsecsElapsed();
        blockMs.push_back(all / 1e6);
        dispatchMs.push_back((all - eventNs) / 1e6);
    }
    auto perLine = [](double ms) { return ms * 1000.0 / kBlock; };
    std::printf("talk: %d lines, %d chat windows; kibitz pane %d lines, shout pane %d lines (scrollback %d)\n",
                kLines, int(talk.chats().windows().size()), kibitz->document()->blockCount(),
                shouts->document()->blockCount(), kTalkScrollback);
    std::printf("first %d lines: %.1f us/line with the panes' writing, scrolling and painting every %d bytes"
                " (dispatcher %.1f us/line)\n",
                kBlock, perLine(blockMs.front()), kChunkBytes, perLine(dispatchMs.front()));
    std::printf("last %d lines: %.1f us/line (%.2fx the first) (dispatcher %.1f us/line)\n", kBlock,
                perLine(blockMs.back()), blockMs.back() / blockMs.front(), perLine(dispatchMs.back()));
    std::printf("goal: under 50 us/line, the last 10,000 lines no slower than the first\n");
    talk.closeWindows();
    return 0;
}
