// Figures for the engine road: the legal-move generator's speed, and per request kind
// the median latency through our engine layer next to the same request made
// directly in a bare GNU Backgammon in the same run.
#include "game/gnubg_engine.h"
#include "game/movegen.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

// Positions from random games of the generator itself, so each has a realistic shape.
std::vector<EnginePosition> samplePositions(int count)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> die(1, 6);
    std::vector<EnginePosition> out;
    EnginePosition start{};
    const int layout[][2] = {{6, 5}, {8, 3}, {13, 5}, {24, 2}};
    for (auto [d, n] : layout) {
        start[d - 1] = n;
        start[enginepos::OnRoll + d - 1] = n;
    }
    EnginePosition pos = start;
    while (static_cast<int>(out.size()) < count) {
        const auto plays = legalPlays(pos, die(rng), die(rng));
        const Play& p = plays[std::uniform_int_distribution<size_t>(0, plays.size() - 1)(rng)];
        pos = swapSides(p.after);
        if (!checkEnginePosition(pos).isEmpty()) {   // a side has borne off everything
            pos = start;
            continue;
        }
        out.push_back(pos);
    }
    return out;
}

void benchGenerator(const std::vector<EnginePosition>& positions)
{
    size_t plays = 0;
    int calls = 0;
    const auto t0 = Clock::now();
    for (int round = 0; round < 20; ++round)
        for (const auto& pos : positions)
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= a; ++b) {
                    plays += legalPlays(pos, a, b).size();
                    ++calls;
                }
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("legal-move generator: %d rolls, %zu plays in %.3f s: %.0f plays/s, %.1f us per roll\n",
                calls, plays, s, plays / s, s / calls * 1e6);
}

double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Times fn(i) for i in 0..n-1, one sample each, in milliseconds.
std::vector<double> timed(int n, const std::function<void(int)>& fn)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        const auto t0 = Clock::now();
        fn(i);
        out.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return out;
}

void row(const char* kind, const std::vector<double>& ours, const std::vector<double>& direct, const char* road)
{
    const double a = medianMs(ours), b = medianMs(direct);
    std::printf("%-14s %10.3f %10.3f %7.2f   %s\n", kind, a, b, b > 0 ? a / b : 0.0, road);
}

// The engine's own search at N plies, asked directly through its Python bridge.
const char* const bareMoveScript =
    "import sys, gnubg\n"
    "ci = gnubg.cubeinfo(1, -1, 1, 5, (0, 0), 0, 0)\n"
    "for line in sys.stdin:\n"
    "    v = [int(x) for x in line.split()]\n"
    "    if not v: break\n"
    "    ec = gnubg.evalcontext(1, v[2], 0, 1, 0.0)\n"
    "    m = gnubg.findbestmove((tuple(v[3:28]), tuple(v[28:53])), ci, ec, (v[0], v[1]))\n"
    "    sys.stdout.write('move ' + ' '.join(str(x) for x in m) + '\\n'); sys.stdout.flush()\n";

class BarePython {
public:
    bool start()
    {
        QFile f(dir_.filePath(QStringLiteral("bare.py")));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(bareMoveScript);
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        env.insert(QStringLiteral("HOME"), dir_.path());
        proc_.setProcessEnvironment(env);
        proc_.start(QStringLiteral("/usr/games/gnubg"), {QStringLiteral("-t"), QStringLiteral("-q"), QStringLiteral("-r"),
                                                          QStringLiteral("-p"), f.fileName()});
        if (!proc_.waitForStarted(10000))
            return false;
        // Skip the banner: ask once.
        EnginePosition pos{};
        pos[5] = pos[30] = 15;
        move(pos, 1, 2, 0);
        return true;
    }
    void move(const EnginePosition& pos, int d1, int d2, int plies)
    {
        QByteArray line = QByteArray::number(d1) + ' ' + QByteArray::number(d2) + ' ' + QByteArray::number(plies);
        for (int32_t c : pos)
            line += ' ' + QByteArray::number(c);
        proc_.write(line + '\n');
        // The banner lines come first; an answer starts with "move".
        while (true) {
            while (!proc_.canReadLine())
                if (!proc_.waitForReadyRead(60000))
                    return;
            if (proc_.readLine().startsWith("move"))
                return;
        }
    }
    ~BarePython()
    {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(3000))
            proc_.kill();
        proc_.waitForFinished(3000);
    }

private:
    QTemporaryDir dir_;
    QProcess proc_;
};

void benchEngine(const std::vector<EnginePosition>& positions)
{
    GnubgEngine ours;
    GnubgEngine bare;   // the same engine program, asked with ready-made request lines
    const int32_t score[2] = {0, 0};
    EngineCube cube;
    cube.matchLength = 5;
    cube.onMove = 1;
    try {
        ours.vbEvalInitialise();
        bare.vbEvalInitialise();
    } catch (const EngineError& e) {
        std::printf("engine: %s\n", qPrintable(e.text));
        return;
    }
    ours.vbSetCubeInfo(1, -1, 1, 5, score, 0, 0, 0);
    bare.vbSetCubeInfo(1, -1, 1, 5, score, 0, 0, 0);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> die(1, 6);
    const int n = static_cast<int>(positions.size());
    std::vector<std::pair<int, int>> dice;
    for (int i = 0; i < n; ++i)
        dice.push_back({die(rng), die(rng)});
    auto line = [&](int i, bool withDice, bool doubled) {
        return gnubgBoardLine(positions[i], cube, 1, withDice ? dice[i].first : 0, withDice ? dice[i].second : 0, doubled);
    };
    int32_t out[256], move[256];

    std::printf("\nper request, median ms    ours     direct   ratio   direct road\n");
    ours.vbSetEvalContext(0, 8, 1600, 0, 1);
    // Each road is its own process, so neither profits from the other's cache.
    auto evalOurs = timed(n, [&](int i) { ours.vbEvaluatePosition(positions[i].data(), out); });
    auto evalBare = timed(n, [&](int i) { bare.request(QStringLiteral("evaluation fibsboard %1 plies 0 cubeful").arg(line(i, false, false))); });
    row("evaluation", evalOurs, evalBare, "socket, one evaluation line");
    auto cubeOurs = timed(n, [&](int i) { ours.vbEvaluatePositionCubeful(positions[i].data(), out, 0); });
    auto cubeBare = timed(n, [&](int i) { bare.request(line(i, false, false)); bare.request(line(i, false, true)); });
    row("cube", cubeOurs, cubeBare, "socket, board line without and with the double");
    auto move0Ours = timed(n, [&](int i) { ours.vbFindBestMove(move, dice[i].first, dice[i].second, positions[i].data()); });
    auto move0Bare = timed(n, [&](int i) { bare.request(line(i, true, false)); });
    row("move 0-ply", move0Ours, move0Bare, "socket, board line with the dice");

    BarePython python;
    if (!python.start()) {
        std::printf("no bare gnubg -p for the deeper moves\n");
        return;
    }
    for (int plies : {1, 2}) {
        const int m = plies == 1 ? n : std::min(n, 40);
        ours.vbSetEvalContext(plies, 8, 1600, 0, 1);
        auto o = timed(m, [&](int i) { ours.vbFindBestMove(move, dice[i].first, dice[i].second, positions[i].data()); });
        auto d = timed(m, [&](int i) { python.move(positions[i], dice[i].first, dice[i].second, plies); });
        row(plies == 1 ? "move 1-ply" : "move 2-ply", o, d, "python findbestmove (engine's own search)");
    }
    // Luck has no single request in the engine: the bare road sends the same 21 best-move
    // and 21 evaluation lines our layer sends, ready-made.
    const int l = std::min(n, 40);
    std::vector<std::vector<QString>> luckLines(l);
    for (int i = 0; i < l; ++i)
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= a; ++b) {
                const Play p = legalPlays(positions[i], a, b).front();
                luckLines[i].push_back(gnubgBoardLine(positions[i], cube, 1, a, b, false));
                luckLines[i].push_back(QStringLiteral("evaluation fibsboard %1 plies 0 cubeless")
                                           .arg(gnubgBoardLine(swapSides(p.after), cube, 0, 0, 0, false)));
            }
    auto luckOurs = timed(l, [&](int i) { ours.vbLuckAnalysis(positions[i].data(), dice[i].first, dice[i].second, 0); });
    auto luckBare = timed(l, [&](int i) { for (const QString& q : luckLines[i]) bare.request(q); });
    row("luck", luckOurs, luckBare, "socket, the same 42 lines");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto positions = samplePositions(200);
    benchGenerator(positions);
    benchEngine(std::vector<EnginePosition>(positions.begin(), positions.begin() + 100));
    return 0;
}
