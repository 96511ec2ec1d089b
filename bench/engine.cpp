// Figures for the engine road: the legal-move generator's speed, and per request kind
// our road (the engine door, GnuVB over GnubgLibrary) against the bare reference: the
// same request lines sent ready-made to GNU Backgammon over its socket. Moves at N
// plies are gnubg's own search at N plies on both roads. Each road has fresh processes
// of its own, started before the clock runs; the two roads alternate position by
// position over the same positions and dice.
#include "median.h"
#include "base/settings.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_library.h"
#include "engine/gnubg_text.h"
#include "game/movegen.h"
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <sched.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    EngineBoard board;   // side 0 on roll
    int die1, die2;
};

// Positions from random games of the generator itself, so each has a realistic shape.
std::vector<Sample> samplePositions(int count)
{
    std::mt19937 rng(7);
    std::mt19937 diceRng(3);   // the dice of the samples, apart: the positions stay those of earlier runs
    std::uniform_int_distribution<int> die(1, 6);
    std::vector<Sample> out;
    const EngineBoard start = startingBoard();
    EngineBoard pos = start;
    while (static_cast<int>(out.size()) < count) {
        const auto plays = legalPlays(pos, 0, die(rng), die(rng));
        const Play& p = plays[std::uniform_int_distribution<size_t>(0, plays.size() - 1)(rng)];
        pos = {p.after[1], p.after[0]};   // the other side on roll, as side 0
        if (!checkEngineBoard(pos).isEmpty()) {   // a side has borne off everything
            pos = start;
            continue;
        }
        const int d1 = die(diceRng), d2 = die(diceRng);
        out.push_back({pos, d1, d2});
    }
    return out;
}

void benchGenerator(const std::vector<Sample>& positions)
{
    size_t plays = 0;
    int calls = 0;
    const auto t0 = Clock::now();
    for (int round = 0; round < 20; ++round)
        for (const auto& s : positions)
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= a; ++b) {
                    plays += legalPlays(s.board, 0, a, b).size();
                    ++calls;
                }
    const double secs = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("legal-move generator: %d rolls, %zu plays in %.3f s: %.0f plays/s, %.1f us per roll\n", calls,
                plays, secs, plays / secs, secs / calls * 1e6);
}

// CPU seconds a process has run so far, to the nanosecond from the scheduler's own
// count (the clock ticks of /proc/<pid>/stat are 10 ms, longer than many requests).
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(0).toDouble() / 1e9;
}

// Every child on one processor and the client on another: the requests go one at a
// time, so the two roads' children never run together, and neither road gains or
// loses by the processor the system happened to give its children (on this kind of
// machine two processors can differ by a third in speed).
void pinProcesses(const std::vector<qint64>& children)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return;
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE && cpus.size() < 2; ++c)
        if (CPU_ISSET(c, &allowed))
            cpus.push_back(c);
    auto pin = [](pid_t pid, int cpu) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        ::sched_setaffinity(pid, sizeof one, &one);
    };
    pin(0, cpus[0]);
    for (qint64 child : children)
        pin(static_cast<pid_t>(child), cpus[1]);
}

// This thread's CPU seconds so far: what the client itself spends on a request.
double clientCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Wall milliseconds of fn; its client CPU seconds are added to cpu.
double timedMs(const std::function<void()>& fn, double& cpu)
{
    const double c0 = clientCpuSeconds();
    const auto t0 = Clock::now();
    fn();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    cpu += clientCpuSeconds() - c0;
    return ms;
}

struct Road {
    std::function<void(int)> run;                 // one request for position i
    std::function<std::vector<qint64>()> pids;    // the processes it uses
};

void row(const char* kind, int n, const Road& ours, const Road& bare)
{
    std::vector<double> a, b, ratios;
    auto cpu = [](const std::vector<qint64>& pids) {
        double s = 0;
        for (qint64 p : pids)
            s += cpuSeconds(p);
        return s;
    };
    const double cpuOurs0 = cpu(ours.pids()), cpuBare0 = cpu(bare.pids());
    double clientOurs = 0, clientBare = 0;
    for (int i = 0; i < n; ++i) {   // alternating position by position, each road first in turn
        double ta = 0, tb = 0;
        if (i % 2 == 0) {
            ta = timedMs([&] { ours.run(i); }, clientOurs);
            tb = timedMs([&] { bare.run(i); }, clientBare);
        } else {
            tb = timedMs([&] { bare.run(i); }, clientBare);
            ta = timedMs([&] { ours.run(i); }, clientOurs);
        }
        a.push_back(ta);
        b.push_back(tb);
        ratios.push_back(b.back() > 0 ? a.back() / b.back() : 0);
    }
    const double sumA = std::accumulate(a.begin(), a.end(), 0.0), sumB = std::accumulate(b.begin(), b.end(), 0.0);
    std::printf("%-12s %4d %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.1f %9.1f\n", kind, n, median(a), median(b),
                median(ratios), sumB > 0 ? sumA / sumB : 0, cpu(ours.pids()) - cpuOurs0, cpu(bare.pids()) - cpuBare0,
                clientOurs / n * 1e6, clientBare / n * 1e6);
}

class QuietUi : public EngineUi {
public:
    void processEvents() override {}
    void setWaitCursor(bool) override {}
    void showWinChances(const QString&, const QString&) override {}
    void showMessage(const QString& text) override { std::printf("engine: %s\n", qPrintable(text)); }
    void playTalkingSound(const QString&) override {}
};

void benchEngine(const std::vector<Sample>& samples)
{
    GnubgLibrary library;
    Settings settings;
    QuietUi ui;
    GnuVB ours(library, settings, ui, QString());
    QString why;
    if (!ours.initialize(&why)) {
        std::printf("engine: %s\n", qPrintable(why));
        return;
    }
    EngineCube cube;
    cube.matchLength = 5;
    std::vector<std::unique_ptr<GnubgProcess>> bare;
    for (int plies = 0; plies <= GnubgLibrary::maxPlies; ++plies)
        bare.push_back(std::make_unique<GnubgProcess>(GnubgProcess::Options{}, plies));
    const int n = static_cast<int>(samples.size());
    auto query = [&](int i, bool dice, int plies) {
        EngineQuery q;
        q.board = samples[i].board;
        q.whichSide = 0;
        q.matchLength = cube.matchLength;
        q.die1 = dice ? samples[i].die1 : 0;
        q.die2 = dice ? samples[i].die2 : 0;
        q.plies = plies;
        q.selfPlay = true;   // no luck beside the request: luck is its own row
        q.localNumbering = true;
        return q;
    };
    auto line = [&](int i, bool dice, bool doubled) {
        return gnubgBoardLine(samples[i].board, 0, cube, dice ? samples[i].die1 : 0, dice ? samples[i].die2 : 0, doubled);
    };
    // Start every process of both roads before the clock runs.
    for (int plies = 0; plies <= GnubgLibrary::maxPlies; ++plies) {
        library.process(plies).request(line(0, true, false));
        bare[std::size_t(plies)]->request(line(0, true, false));
    }
    std::vector<qint64> children;
    for (int plies = 0; plies <= GnubgLibrary::maxPlies; ++plies)
        children.insert(children.end(), {library.process(plies).processId(), bare[std::size_t(plies)]->processId()});
    pinProcesses(children);
    auto pidsOurs = [&](int plies) { return [&, plies] { return std::vector<qint64>{library.process(plies).processId()}; }; };
    auto pidsBare = [&](int plies) { return [&, plies] { return std::vector<qint64>{bare[std::size_t(plies)]->processId()}; }; };

    std::printf("\n%-12s %4s %9s %9s %9s %9s %9s %9s %9s %9s\n", "per request", "n", "ours ms", "bare ms",
                "med ratio", "sum ratio", "child cpu", "child cpu", "client", "client");
    std::printf("%-12s %4s %9s %9s %9s %9s %9s %9s %9s %9s\n", "", "", "median", "median", "ours/bare", "ours/bare",
                "ours s", "bare s", "us/req", "us/req");
    // The cube request leaves the engine at 0 plies cubeful, the state the evaluations use.
    row("cube", n, {[&](int i) { ours.cubeDecision(query(i, false, 0)); }, pidsOurs(0)},
        {[&](int i) { bare[0]->request(line(i, false, false)); bare[0]->request(line(i, false, true)); }, pidsBare(0)});
    row("evaluation", n, {[&](int i) { ours.winningChance(query(i, false, 0)); }, pidsOurs(0)},
        {[&](int i) { bare[0]->request(QStringLiteral("evaluation fibsboard %1 plies 0 cubeful").arg(line(i, false, false))); },
         pidsBare(0)});
    for (int plies = 0; plies <= GnubgLibrary::maxPlies; ++plies) {
        const QByteArray kind = "move " + QByteArray::number(plies) + "-ply";
        row(kind.constData(), n, {[&, plies](int i) { ours.bestMove(query(i, true, plies)); }, pidsOurs(plies)},
            {[&, plies](int i) { bare[std::size_t(plies)]->request(line(i, true, false)); }, pidsBare(plies)});
    }
    // Luck has no single request in the engine: the bare road sends as many lines as
    // ours does, ready-made: the board line of each of the 21 rolls that has a choice,
    // and an evaluation after a play of each that does not end the game.
    std::vector<std::vector<QString>> luckLines(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= a; ++b) {
                const auto plays = legalPlays(samples[i].board, 0, a, b);
                if (plays.size() > 1)
                    luckLines[std::size_t(i)].push_back(gnubgBoardLine(samples[i].board, 0, cube, a, b, false));
                if (checkersOnBoard(plays.front().after, 0) > 0) {
                    const EngineBoard& after = plays.front().after;
                    luckLines[std::size_t(i)].push_back(QStringLiteral("evaluation fibsboard %1 plies 0 cubeless")
                                                            .arg(gnubgBoardLine(after, 1, cube, 0, 0, false)));
                }
            }
    row("luck", n,
        {[&](int i) {
             EngineQuery q = query(i, true, 0);
             q.selfPlay = false;
             ours.luck(q);
         },
         pidsOurs(0)},
        {[&](int i) {
             for (const QString& q : luckLines[std::size_t(i)])
                 bare[0]->request(q);
         },
         pidsBare(0)});
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto samples = samplePositions(400);
    benchGenerator(samples);
    // The engine's figures over positions whose roll leaves a choice, so both roads ask
    // the engine every time (ours answers a forced play without asking).
    std::vector<Sample> choices;
    for (const Sample& s : samples)
        if (choices.size() < 100 && legalPlays(s.board, 0, s.die1, s.die2).size() > 1)
            choices.push_back(s);
    benchEngine(choices);
    return 0;
}
