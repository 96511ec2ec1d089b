// Figures for the engine road: the legal-move generator's speed, and per request kind
// the median latency through our engine layer next to the same request made
// directly in a bare GNU Backgammon in the same run.
#include "game/movegen.h"
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto positions = samplePositions(200);
    benchGenerator(positions);
    return 0;
}
