// How long the window stays mute while lines pour in: the whole program, its window
// shown (offscreen unless a screen is asked for), connects to a stand-in server on
// 127.0.0.1, which sends a flood in one write; a 10 ms timer runs meanwhile, and the
// longest gap between two of its ticks is the longest time the window could not answer
// or paint. Three floods: 3,000 and 12,000 ordinary lines (who information, logins and
// logouts, shouts, kibitzes, tells, plain text), and 150,000 who lines (100,000 who
// lines of 50,000 players, 50,000 logouts). Beside each, in the same run, the bare cut
// and dispatch of the same text: the line cutter and the dispatcher with every
// neighbour empty but a quiet game, which is the work the road cannot avoid.
// Run: ./build/bench/bench_flood [style [3000|12000|who]]
#include "board_rig.h"
#include "quiet_road.h"
#include "window_rig.h"
#include "support/quiet_match.h"
#include "support/quiet_session.h"
#include "game/match_lines.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program.h"
#include "lobby/player_panel.h"
#include "session/line_cutter.h"
#include "session/login_dialog.h"
#include "session/server_session.h"
#include "support/fake_fibs_server.h"
#include "platform/tcp_socket.h"
#include "session/line_dispatcher.h"
#include "session/session_flags.h"
#include "base/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTickMs = 10;
constexpr int kChunkBytes = 1460;   // a network packet's payload

QString ordinaryLines(int count)
{
    // P: a player, S: one of many shouters and watchers, F: one of a few partners.
    const QString kinds[] = {
        QStringLiteral("5 playerP - - 1 0 1623.57 412 7 1765812345 hostP.example.org BrenvokeX -"),
        QStringLiteral("13 shouterS anyone for a 5 point match?"),
        QStringLiteral("15 watcherS nice double"),
        QStringLiteral("12 friendF hello there, good luck"),
        QStringLiteral("playerP and someone start a 7 point match."),
        QStringLiteral("8 playerP playerP drops connection."),
        QStringLiteral("7 playerP playerP logs in."),
        QStringLiteral("14 watcherS psst, look at that"),
    };
    QString text;
    for (int i = 0; i < count; ++i) {
        QString line = kinds[i % std::size(kinds)];
        line.replace(QLatin1Char('P'), QString::number(i))
            .replace(QLatin1Char('S'), QString::number(i % 97))
            .replace(QLatin1Char('F'), QString::number(i % 5));
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

QString whoFlood()
{
    QString text;
    for (int i = 0; i < 100000; ++i) {
        text += QStringLiteral("5 p%1 - - %2 0 1500.00 100 3 1765812345 h%1.example.org BrenvokeX -\r\n")
                    .arg(i % 50000)
                    .arg(i % 2);
        if (i % 2 == 1)
            text += QStringLiteral("8 p%1 p%1 drops connection.\r\n").arg((i * 7) % 50000);
    }
    return text;
}

struct Mute {
    double longestMs = 0;
    double totalMs = 0;
};

// The last line of every flood: a who line of a player no flood names.
const QString kLastLine = QStringLiteral("5 zzlast - - 1 0 1500.00 1 1 1765812345 h.example.org - -");

// The flood from a stand-in server, over a new connection of the program's session,
// until its last line has reached the player list and nothing waits to be read or cut;
// the longest gap between two ticks of the timer meanwhile, and the whole time.
Mute receive(Program& program, const QString& text)
{
    ServerSession& session = program.sessionWiring().session();
    FakeFibsServer server({FakeFibsServer::send((text + kLastLine + QStringLiteral("\r\n")).toLatin1())});
    if (!server.listen())
        return {};
    program.state().settings.prfPort = server.port();
    session.showLoginDialog();
    LoginDialog* dialog = session.loginDialog();
    dialog->txtUserName()->setText(QStringLiteral("bench"));
    dialog->txtPassword()->setText(QStringLiteral("secret"));
    dialog->combo1()->setCurrentText(QStringLiteral("127.0.0.1"));

    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.start();
    });
    ticks.start(kTickMs);
    clock.start();
    sinceTick.start();
    dialog->cmdOK()->click();
    PlayerList& players = program.players().list();
    LineCutter& cutter = session.cutter();
    TcpSocket& socket = program.connection().socket();
    while (!players.playerRowOf(QStringLiteral("zzlast")) || !cutter.idle() || socket.bytesWaiting() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kTickMs);
    // What the last turn left for the window (pane writes, the grids, a paint).
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double total = double(clock.nsecsElapsed()) / 1e6;
    longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
    session.disconnectMenu();
    QCoreApplication::processEvents();
    return {longest - kTickMs, total};
}

} // namespace

int main(int argc, char** argv)
{
    preferOffscreen();
    QApplication app(argc, argv);
    WindowRig rig;
    if (!rig.load(styleArgument(argc, argv)))
        return 1;
    Program& program = *rig.program;
    SessionFlags& flags = program.state().session;
    flags.whoQueriesSent = true;
    // The run's first who line reads the location table, once: not a flood's cost.
    const Mute firstWho = receive(program, QString());
    std::printf("the run's first who line (the location table read): %.0f ms\n", firstWho.totalMs);

    const struct {
        const char* name;
        QString text;
    } all[] = {
        {"3,000 ordinary lines", ordinaryLines(3000)},
        {"12,000 ordinary lines", ordinaryLines(12000)},
        {"150,000-line who flood", whoFlood()},
    };
    std::printf("%-24s %14s %12s %16s\n", "flood", "longest mute", "window all", "bare cut+dispatch");
    // A name on the command line after the style runs that flood alone: 3000, 12000 or who.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const auto& flood : all) {
        if (!only.isEmpty() && !QString::fromLatin1(flood.name).remove(u',').contains(only))
            continue;
        const Mute mute = receive(program, flood.text);
        QuietRoad quiet;
        const double road = quiet.run(chunksOf(flood.text, kChunkBytes));
        std::printf("%-24s %11.1f ms %9.0f ms %13.0f ms\n", flood.name, mute.longestMs, mute.totalMs, road);
    }
    std::printf("(longest mute: the longest gap of a %d ms timer beyond its %d ms, while the window took the flood;\n"
                " a turn of the line cutter takes %d lines and then up to %d ms)\n",
                kTickMs, kTickMs, LineCutter::kTurnLines, LineCutter::kTurnMs);
    return 0;
}
