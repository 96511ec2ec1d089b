// How fast the player list takes the who information: a burst of 2,000 new players,
// then 2,000 updates of them, into the player list and both player grids (shown,
// sorted by rating as after the first who list), then 2,000 players more who log in
// after the first complete who list, with no friends file; and how fast the location table
// loads and answers 100,000 lookups of numeric hosts.
#include "median.h"
#include "support/open_server_link.h"
#include "support/quiet_match.h"
#include "base/reporter.h"
#include "base/server_link.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"
#include "game/match.h"
#include "lobby/known_players.h"
#include "lobby/location_table.h"
#include "lobby/player_panel.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPlayers = 2000;
constexpr int kLookups = 100000;
constexpr int kRuns = 5;

struct Quiet : OpenServerLink, Reporter, ServerPaneUi {
    void message(const QString&, const QString&, Icon) override {}
    bool ask(const QString&, const QString&) override { return false; }
    void showTerminal(const QString&) override {}
};

PlayerRecord player(int i, int round)
{
    PlayerRecord r;
    r.name = QStringLiteral("player%1").arg(i);
    r.rating = 1300 + (i * 37 + round * 11) % 900;
    r.status = static_cast<PlayerStatus>((i + round) % 3);
    r.opponent = r.status == PlayerStatus::Playing ? QStringLiteral("someone") : QStringLiteral("-");
    r.experience = QString::number(100 + i * 7 + round);
    r.host = QStringLiteral("%1.%2.%3.%4").arg(1 + i % 223).arg(i % 251).arg(i % 241).arg(i % 253);
    r.client = QStringLiteral("BrenvokeClient");
    r.email = QStringLiteral("-");
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString table = QDir(programFolder()).filePath(QStringLiteral("sortedworld.txt"));

    std::vector<double> loads;
    std::size_t ranges = 0;
    for (int run = 0; run < kRuns; ++run) {
        LocationTable t;
        QElapsedTimer timer;
        timer.start();
        if (const QString failure = t.load(table); !failure.isEmpty()) {
            std::fprintf(stderr, "bench_players: %s\n", qPrintable(failure));
            return 1;
        }
        loads.push_back(timer.nsecsElapsed() / 1e6);
        ranges = t.size();
    }
    LocationTable t;
    t.load(table);
    QStringList hosts;
    QRandomGenerator random(1234);
    for (int i = 0; i < 1000; ++i)
        hosts.append(QStringLiteral("%1.%2.%3.%4")
                         .arg(random.bounded(256)).arg(random.bounded(256)).arg(random.bounded(256)).arg(random.bounded(256)));
    std::vector<double> lookups;
    int found = 0;
    for (int run = 0; run < kRuns; ++run) {
        found = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kLookups; ++i)
            found += hostLocation(t, hosts[i % hosts.size()]) != kNoLocation ? 1 : 0;
        lookups.push_back(timer.nsecsElapsed() / 1e3 / kLookups);
    }

    std::vector<double> bursts;
    std::vector<double> updates;
    std::vector<double> lates;
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir dir;
        Quiet quiet;
        KnownPlayers lists;
        Settings settings;
        QuietMatchParts quietGame;
        Match game{quietGame.services()};
        PlayerPanel panel(PlayerPanelParts{lists, settings, game, quiet, quiet, quiet, dir.path(),
                                           table, nullptr, nullptr, nullptr});
        panel.locations().ensureLoaded();
        QWidget mainHost;
        QWidget fullHost;
        for (QWidget* host : {&mainHost, &fullHost}) {
            host->resize(900, 600);
            panel.addGrid(host);
            host->show();
        }
        panel.sortByColumn(2);
        app.processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPlayers; ++i)
            panel.whoLine(player(i, 0));
        app.processEvents();
        bursts.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        for (int i = 0; i < kPlayers; ++i)
            panel.whoLine(player(i, 1));
        app.processEvents();
        updates.push_back(timer.nsecsElapsed() / 1e6);
        panel.firstWhoListLoaded();
        app.processEvents();
        timer.restart();
        for (int i = 0; i < kPlayers; ++i)
            panel.whoLine(player(kPlayers + i, 0));
        app.processEvents();
        lates.push_back(timer.nsecsElapsed() / 1e6);
    }

    std::printf("location table: %zu ranges loaded in %.1f ms median (goal under 150 ms; loaded at the first "
                "who line, not at the first paint)\n",
                ranges, median(loads));
    std::printf("lookup: %.3f us median per host over %d lookups, %d found (goal under 2 us)\n", median(lookups),
                kLookups, found);
    std::printf("who burst: %d new players in %.1f ms median, %.1f us per line (goal well under 1000 ms, aim 100 ms)\n",
                kPlayers, median(bursts), median(bursts) * 1000 / kPlayers);
    std::printf("who updates: %d updates in %.1f ms median, %.1f us per line (same goal)\n", kPlayers,
                median(updates), median(updates) * 1000 / kPlayers);
    std::printf("who after the list: %d new players after the first who list, no friends file, in %.1f ms "
                "median, %.1f us per line (same goal)\n",
                kPlayers, median(lates), median(lates) * 1000 / kPlayers);
    return 0;
}
