#include "game/movegen.h"
#include <algorithm>
#include <set>

using namespace enginepos;

namespace {

int mover(const EnginePosition& p, int k) { return p[OnRoll + k]; }
// Checkers of the other side on the mover's half index k (0..23).
int facing(const EnginePosition& p, int k) { return p[23 - k]; }

bool allHome(const EnginePosition& p)
{
    for (int k = 6; k < Half; ++k)
        if (mover(p, k) > 0)
            return false;
    return true;
}

bool highestAtOrBelow(const EnginePosition& p, int k)
{
    for (int j = k + 1; j < Half; ++j)
        if (mover(p, j) > 0)
            return false;
    return true;
}

// The step of one checker from half index k by die d, when legal.
bool stepFor(const EnginePosition& p, int k, int d, CheckerStep& out)
{
    if (mover(p, k) == 0)
        return false;
    if (mover(p, Bar) > 0 && k != Bar)
        return false;
    const int target = k - d;
    if (target >= 0) {
        if (facing(p, target) >= 2)
            return false;
        out = {k, target};
        return true;
    }
    if (!allHome(p))
        return false;
    if (target < -1 && !highestAtOrBelow(p, k))
        return false;
    out = {k, -1};
    return true;
}

struct Search {
    std::vector<Play> plays;
    std::vector<int> largestDie;   // per play, the largest die it used
    int best = 0;
    bool doublet = false;

    // With equal dice the order of steps of different checkers does not change the
    // result, so doublets move checkers from the back forward only (fromAtMost).
    void run(const EnginePosition& p, const std::vector<int>& dice, size_t at, Play& cur, int largest,
             int fromAtMost)
    {
        bool moved = false;
        if (at < dice.size()) {
            const int d = dice[at];
            for (int k = fromAtMost; k >= 0; --k) {
                CheckerStep s;
                if (!stepFor(p, k, d, s))
                    continue;
                moved = true;
                EnginePosition next = p;
                applyStep(next, s);
                cur.steps[cur.count++] = s;
                run(next, dice, at + 1, cur, std::max(largest, d), doublet ? k : Bar);
                --cur.count;
            }
        }
        if (moved)
            return;
        if (cur.count > best) {
            best = cur.count;
            plays.clear();
            largestDie.clear();
        }
        if (cur.count == best) {
            Play done = cur;
            for (int i = cur.count; i < 4; ++i)
                done.steps[i] = {};
            done.after = p;
            plays.push_back(done);
            largestDie.push_back(largest);
        }
    }
};

} // namespace

void applyStep(EnginePosition& pos, CheckerStep step)
{
    --pos[OnRoll + step.from];
    if (step.to < 0)
        return;
    ++pos[OnRoll + step.to];
    int& hit = pos[23 - step.to];
    if (hit == 1) {
        hit = 0;
        ++pos[Bar];
    }
}

std::vector<Play> legalPlays(const EnginePosition& pos, int die1, int die2)
{
    Search s;
    Play cur;
    s.doublet = die1 == die2;
    if (s.doublet) {
        s.run(pos, {die1, die1, die1, die1}, 0, cur, 0, Bar);
    } else {
        s.run(pos, {die1, die2}, 0, cur, 0, Bar);
        s.run(pos, {die2, die1}, 0, cur, 0, Bar);
    }
    std::vector<Play> out;
    std::set<EnginePosition> seen;
    // When only one die can be used and either could be, the larger must be.
    const int larger = std::max(die1, die2);
    const bool onlyLarger = s.best == 1 && die1 != die2
        && std::find(s.largestDie.begin(), s.largestDie.end(), larger) != s.largestDie.end();
    for (size_t i = 0; i < s.plays.size(); ++i) {
        if (onlyLarger && s.largestDie[i] != larger)
            continue;
        if (seen.insert(s.plays[i].after).second)
            out.push_back(s.plays[i]);
    }
    return out;
}

namespace {

int staticScore(const Play& play)
{
    const EnginePosition& p = play.after;
    int score = 0;
    for (int k = 0; k < Bar; ++k) {
        const int n = mover(p, k);
        if (n >= 2)
            score += k < 6 ? 6 : 3;          // points made, home board most
        else if (n == 1)
            score -= 4;                      // a blot can be hit
    }
    score += 8 * p[Bar];                     // the other side's checkers on the bar
    int pips = 0;
    for (int k = 0; k < Half; ++k)
        pips += (k + 1) * mover(p, k);
    return score * 100 - pips;               // of equals, the play that runs farther
}

} // namespace

std::vector<Play> rankedPlays(const EnginePosition& pos, int die1, int die2)
{
    std::vector<Play> plays = legalPlays(pos, die1, die2);
    std::vector<int> scores;
    scores.reserve(plays.size());
    for (const Play& p : plays)
        scores.push_back(staticScore(p));
    std::vector<size_t> order(plays.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return scores[a] > scores[b]; });
    std::vector<Play> out;
    out.reserve(plays.size());
    for (size_t i : order)
        out.push_back(plays[i]);
    return out;
}

void writeMoveArray(const Play& play, int32_t* bestMove)
{
    for (int i = 0; i < 4; ++i) {
        const bool used = i < play.count;
        bestMove[2 * i] = used ? play.steps[i].from : -1;
        bestMove[2 * i + 1] = used ? play.steps[i].to : -2;
    }
}

void findPubevalMove(int die1, int die2, const EnginePosition& pos, int32_t* bestMove)
{
    const auto plays = rankedPlays(pos, die1, die2);
    writeMoveArray(plays.front(), bestMove);
}
