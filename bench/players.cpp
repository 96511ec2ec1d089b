// How fast the player list takes the who information, per line, for a list of 2,000
// players beside one of 20,000 (see whoFigures), and with a friends file of 100,000
// names beside none; and how fast the location table loads and answers 100,000
// lookups of numeric hosts.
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
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// kPlayers and kLargeList are the two list sizes compared per line, kFriends the names written to
// the friends file, kLookups the host lookups per run, and kRuns the runs behind every median.
constexpr int kPlayers = 2000;
constexpr int kLargeList = 20000;
constexpr int kFriends = 100000;
constexpr int kLookups = 100000;
constexpr int kRuns = 5;

// One object serves as server link, reporter and pane interface: messages and the terminal do
// nothing and ask always answers no, so no dialog stops a run.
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

// Microseconds per line, medians over the runs.
struct WhoFigures {
    // Per line of the first burst of new players.
    double burst = 0;
    // Per line of the second burst, logouts counted as lines.
    double updates = 0;
    // Per line of the new players after the first complete who list.
    double lates = 0;
};

// A burst of new players, then a burst updating every one of them with half of them
// logging out, into the player list and both player grids (shown, sorted by rating as
// after the first who list); then as many players more after the first complete who
// list, with or without a large friends file.
WhoFigures whoFigures(QApplication& app, const QString& table, int players, bool withFriends)
{
    std::vector<double> bursts;
    std::vector<double> updates;
    std::vector<double> lates;
    for (int run = 0; run < kRuns; ++run) {
        // A fresh temporary folder each run, handed to the panel as its folder, so no friends file
        // or state carries from one run to the next.
        QTemporaryDir dir;
        if (withFriends) {
            QByteArray names;
            // Names "friend0" to "friend99999", each ended by CR LF; none is a name the who lines
            // use.
            for (int i = 0; i < kFriends; ++i)
                names += "friend" + QByteArray::number(i) + "\r\n";
            QFile file(QDir(dir.path()).filePath(QStringLiteral("friends.txt")));
            // A failed write is only reported; the run goes on without the full file.
            if (!file.open(QIODevice::WriteOnly) || file.write(names) != names.size())
                std::fprintf(stderr, "bench_players: friends file not written\n");
        }
        Quiet quiet;
        KnownPlayers lists;
        Settings settings;
        QuietMatchParts quietGame;
        Match game{quietGame.services()};
        PlayerPanel panel(PlayerPanelParts{lists, settings, game, quiet, quiet, quiet, dir.path(),
                                           table, nullptr, nullptr, nullptr});
        // The location table is loaded here, before any timer starts, so no burst pays for it.
        panel.locations().ensureLoaded();
        QWidget mainHost;
        QWidget fullHost;
        // Two grids, as the main window and the full-screen view hold, each shown at 900 by 600 so
        // their updates are real.
        for (QWidget* host : {&mainHost, &fullHost}) {
            host->resize(900, 600);
            panel.addGrid(host);
            host->show();
        }
        panel.sortByColumn(2);
        // Lets the shows and the sort settle before the first timer starts.
        app.processEvents();
        // Times one batch of lines with the views held, then runs the event loop so the views'
        // catching up is counted, and returns microseconds per line: 2,000 lines in 40 ms give
        // 40e6 / 1e3 / 2000 = 20 us.
        const auto burst = [&](auto lines) {
            QElapsedTimer timer;
            timer.start();
            panel.list().holdViews(true);
            const int count = lines();
            panel.list().holdViews(false);
            app.processEvents();
            return timer.nsecsElapsed() / 1e3 / count;
        };
        bursts.push_back(burst([&] {
            for (int i = 0; i < players; ++i)
                panel.whoLine(player(i, 0));
            return players;
        }));
        updates.push_back(burst([&] {
            for (int i = 0; i < players; ++i)
                panel.whoLine(player(i, 1));
            // Every even-numbered player logs out, half of the list.
            for (int i = 0; i < players; i += 2)
                panel.logout(QStringLiteral("player%1").arg(i));
            // 2,000 updates and 1,000 logouts count as 3,000 lines.
            return players + players / 2;
        }));
        // The later burst comes after the first who list is marked complete.
        panel.firstWhoListLoaded();
        app.processEvents();
        lates.push_back(burst([&] {
            for (int i = 0; i < players; ++i)
                panel.whoLine(player(players + i, 0));
            return players;
        }));
    }
    return {median(bursts), median(updates), median(lates)};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString table = QDir(programFolder()).filePath(QStringLiteral("sortedworld.txt"));

    std::vector<double> loads;
    std::size_t ranges = 0;
    // Each run loads a fresh table; a non-empty failure text ends the program with 1, and the
    // range count kept is the last run's.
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
    // A fixed seed gives the same 1,000 numeric hosts every time the program runs.
    QRandomGenerator random(1234);
    for (int i = 0; i < 1000; ++i)
        hosts.append(QStringLiteral("%1.%2.%3.%4")
                         .arg(random.bounded(256)).arg(random.bounded(256)).arg(random.bounded(256)).arg(random.bounded(256)));
    std::vector<double> lookups;
    int found = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Reset each run, so the printed count is that of the last run.
        found = 0;
        QElapsedTimer timer;
        timer.start();
        // Cycles through the 1,000 hosts a hundred times; a hit is any answer other than
        // kNoLocation.
        for (int i = 0; i < kLookups; ++i)
            found += hostLocation(t, hosts[i % hosts.size()]) != kNoLocation ? 1 : 0;
        lookups.push_back(timer.nsecsElapsed() / 1e3 / kLookups);
    }

    // The small list, the large one, and the small one with the large friends file.
    const WhoFigures small = whoFigures(app, table, kPlayers, false);
    const WhoFigures large = whoFigures(app, table, kLargeList, false);
    const WhoFigures friendly = whoFigures(app, table, kPlayers, true);

    std::printf("location table: %zu ranges loaded in %.1f ms median (goal under 150 ms; loaded at the first "
                "who line, not at the first paint)\n",
                ranges, median(loads));
    std::printf("lookup: %.3f us median per host over %d lookups, %d found (goal under 2 us)\n", median(lookups),
                kLookups, found);
    std::printf("who lines per line, %d-row list beside %d-row list (goal: no slower per line at the larger size):\n",
                kPlayers, kLargeList);
    // Prints the small and large figures and their ratio; 1.00 or less means the large list is no
    // slower per line.
    const auto row = [](const char* what, double a, double b) {
        std::printf("  %-44s %8.2f us  %8.2f us  (x%.2f)\n", what, a, b, b / a);
    };
    row("new players, one burst", small.burst, large.burst);
    row("updates of every row and logouts of half", small.updates, large.updates);
    row("new players after the first who list", small.lates, large.lates);
    std::printf("new players after the first who list, %d-name friends file beside none: %.2f us  %.2f us per line\n",
                kFriends, small.lates, friendly.lates);
    std::printf("(a burst is the who lines of one chunk, held from the views as the line cutter holds them; "
                "goal for %d lines well under 1000 ms, aim 100 ms: %.1f ms)\n",
                kPlayers, small.burst * kPlayers / 1000);
    return 0;
}
