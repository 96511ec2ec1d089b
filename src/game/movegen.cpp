#include "game/movegen.h"
#include "game/log.h"
#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

using engineboard::Bar;
using movestep::Off;

namespace {

// The mover's half index k (0..23 points, 24 the bar) is its distance k + 1.
int mover(const EngineBoard& b, int side, int k) { return b[side][k + 1]; }
// Checkers of the other side on the mover's half index k (0..23).
int facing(const EngineBoard& b, int side, int k) { return b[1 - side][24 - k]; }

bool allHome(const EngineBoard& b, int side)
{
    for (int k = 6; k <= movestep::Bar; ++k)
        if (mover(b, side, k) > 0)
            return false;
    return true;
}

bool highestAtOrBelow(const EngineBoard& b, int side, int k)
{
    for (int j = k + 1; j <= movestep::Bar; ++j)
        if (mover(b, side, j) > 0)
            return false;
    return true;
}

// The step of one checker from half index k by die d, when legal.
bool stepFor(const EngineBoard& b, int side, int k, int d, CheckerStep& out)
{
    if (mover(b, side, k) == 0)
        return false;
    if (mover(b, side, movestep::Bar) > 0 && k != movestep::Bar)
        return false;
    const int target = k - d;
    if (target >= 0) {
        if (facing(b, side, target) >= 2)
            return false;
        out = {k, target};
        return true;
    }
    if (!allHome(b, side))
        return false;
    if (target < -1 && !highestAtOrBelow(b, side, k))
        return false;
    out = {k, Off};
    return true;
}

struct Search {
    int side = 0;
    std::vector<Play> plays;
    std::vector<int> largestDie;   // per play, the largest die it used
    int best = 0;
    bool doublet = false;
    // Asked only whether the roll leaves a choice: two different positions that each
    // use every die are two legal plays whatever else the roll allows, so the search
    // stops at the second.
    bool stopAtChoice = false;
    bool choice = false;
    int fullPlays = 0;
    EngineBoard firstFull{};

    // With equal dice the order of steps of different checkers does not change the
    // result, so doublets move checkers from the back forward only (fromAtMost).
    void run(const EngineBoard& b, std::span<const int> dice, size_t at, Play& cur, int largest, int fromAtMost)
    {
        if (choice)
            return;
        if (stopAtChoice && at == dice.size()) {
            if (fullPlays++ == 0)
                firstFull = b;
            else if (b != firstFull)
                choice = true;
        }
        bool moved = false;
        if (at < dice.size()) {
            const int d = dice[at];
            for (int k = fromAtMost; k >= 0; --k) {
                CheckerStep s;
                if (!stepFor(b, side, k, d, s))
                    continue;
                moved = true;
                EngineBoard next = b;
                applyStep(next, side, s);
                cur.steps[cur.count++] = s;
                run(next, dice, at + 1, cur, std::max(largest, d), doublet ? k : movestep::Bar);
                --cur.count;
                if (choice)
                    return;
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
            done.after = b;
            plays.push_back(done);
            largestDie.push_back(largest);
        }
    }
};

int staticScore(const Play& play, int side)
{
    const EngineBoard& b = play.after;
    int score = 0;
    for (int k = 0; k < movestep::Bar; ++k) {
        const int n = mover(b, side, k);
        if (n >= 2)
            score += k < 6 ? 6 : 3;          // points made, home board most
        else if (n == 1)
            score -= 4;                      // a blot can be hit
    }
    score += 8 * b[1 - side][Bar];           // the other side's checkers on the bar
    int pips = 0;
    for (int k = 0; k <= movestep::Bar; ++k)
        pips += (k + 1) * mover(b, side, k);
    return score * 100 - pips;               // of equals, the play that runs farther
}

} // namespace

void applyStep(EngineBoard& b, int side, CheckerStep step)
{
    --b[side][step.from + 1];
    if (step.to < 0) {
        ++b[side][engineboard::Off];
        return;
    }
    ++b[side][step.to + 1];
    auto& hit = b[1 - side][24 - step.to];
    if (hit == 1) {
        hit = 0;
        ++b[1 - side][Bar];
    }
}

namespace {

void searchRoll(Search& s, const EngineBoard& board, int onRoll, int die1, int die2)
{
    s.side = onRoll;
    s.plays.reserve(64);
    s.largestDie.reserve(64);
    Play cur;
    s.doublet = die1 == die2;
    if (s.doublet) {
        s.run(board, std::array{die1, die1, die1, die1}, 0, cur, 0, movestep::Bar);
    } else {
        s.run(board, std::array{die1, die2}, 0, cur, 0, movestep::Bar);
        if (!s.choice)
            s.run(board, std::array{die2, die1}, 0, cur, 0, movestep::Bar);
    }
}

std::size_t boardHash(const EngineBoard& b)
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(b.data()), sizeof b));
}

// The plays in the order found, each resulting position once: an open-addressing
// table of indexes into the result, whose positions are compared in full.
std::vector<Play> distinctPlays(const Search& s, int die1, int die2)
{
    std::vector<Play> out;
    out.reserve(s.plays.size());
    std::size_t tableSize = 16;
    while (tableSize < 2 * s.plays.size())
        tableSize *= 2;
    std::vector<int> table(tableSize, -1);
    // When only one die can be used and either could be, the larger must be.
    const int larger = std::max(die1, die2);
    const bool onlyLarger = s.best == 1 && die1 != die2
        && std::find(s.largestDie.begin(), s.largestDie.end(), larger) != s.largestDie.end();
    for (size_t i = 0; i < s.plays.size(); ++i) {
        if (onlyLarger && s.largestDie[i] != larger)
            continue;
        const EngineBoard& after = s.plays[i].after;
        std::size_t at = boardHash(after) & (tableSize - 1);
        while (table[at] >= 0 && out[std::size_t(table[at])].after != after)
            at = (at + 1) & (tableSize - 1);
        if (table[at] < 0) {
            table[at] = static_cast<int>(out.size());
            out.push_back(s.plays[i]);
        }
    }
    return out;
}

} // namespace

std::vector<Play> legalPlays(const EngineBoard& board, int onRoll, int die1, int die2)
{
    Search s;
    searchRoll(s, board, onRoll, die1, die2);
    return distinctPlays(s, die1, die2);
}

bool rollHasChoice(const EngineBoard& board, int onRoll, int die1, int die2)
{
    Search s;
    s.stopAtChoice = true;
    searchRoll(s, board, onRoll, die1, die2);
    // Without an early answer the search has seen every play.
    return s.choice || distinctPlays(s, die1, die2).size() > 1;
}

std::vector<Play> rankedPlays(const EngineBoard& board, int onRoll, int die1, int die2)
{
    std::vector<Play> plays = legalPlays(board, onRoll, die1, die2);
    std::vector<int> scores;
    scores.reserve(plays.size());
    for (const Play& p : plays)
        scores.push_back(staticScore(p, onRoll));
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

LegalMoves countLegalMoves(const EngineBoard& board, int onRoll, int die1, int die2)
{
    if (const QString bad = checkEngineBoard(board); !bad.isEmpty() || die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) {
        qCWarning(lcGame) << "no legal moves counted:" << (bad.isEmpty() ? QStringLiteral("no dice") : bad);
        return {};
    }
    const Play first = rankedPlays(board, onRoll, die1, die2).front();
    LegalMoves out;
    out.count = first.count;
    if (out.count == 1) {
        // The die the single step used; a bear-off from below the die's point used the
        // larger die, which the rules make the one to play.
        const int from = first.steps[0].from, to = first.steps[0].to;
        const int distance = to < 0 ? from + 1 : from - to;
        const int larger = std::max(die1, die2), smaller = std::min(die1, die2);
        out.dieMoved = distance == smaller && distance != larger ? 2 : 1;
    }
    return out;
}
