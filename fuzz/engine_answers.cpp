// GNU Backgammon's answers (evaluations, cube verdicts and take answers, move texts,
// the evaluations of the luck) read through the engine room as offline play asks it:
// the engine door over the judgements, with the gnubg processes stood in for.
//
// Input: the first line names the requests and the match they are asked in, as blank
// separated numbers and letters (anything else reads as 0, every number is brought into
// its range): the requests in turn ("c" cube, "m" move, "r" resign, "w" chances, "l"
// luck), then the position (one of a few), the side on roll, the two dice (0: none),
// the plies, the match length, the two scores, the cube, its owner, the Crawford game
// and self-play (which rates no luck). Each further line is the answer to the next
// request the engine room sends; a request without one meets an engine that has ended.
#include "fuzz_support.h"
#include "../tests/engine/scripted_gnubg.h"
#include "base/settings.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_process.h"
#include "game/resign_texts.h"
#include <algorithm>
#include <array>

namespace {

using Stacks = std::initializer_list<std::pair<int, int>>;   // distance from home (25 the bar), count

// A side's checkers, those not named borne off.
std::array<int16_t, 26> side(Stacks stacks)
{
    std::array<int16_t, 26> s{};
    int on = 0;
    for (auto [distance, count] : stacks) {
        s[std::size_t(distance)] += int16_t(count);
        on += count;
    }
    s[0] = int16_t(15 - on);
    return s;
}

// Positions of each kind of play: local side first, each counted from its own home.
const std::array<EngineBoard, 5> kPositions = {{
    {side({{6, 5}, {8, 3}, {13, 5}, {24, 2}}), side({{6, 5}, {8, 3}, {13, 5}, {24, 2}})},   // the start
    {side({{25, 2}, {6, 4}, {8, 3}, {13, 6}}), side({{1, 2}, {2, 2}, {3, 2}, {4, 2}, {6, 3}, {13, 4}})},   // on the bar
    {side({{1, 2}, {2, 3}, {3, 2}}), side({{1, 1}, {4, 2}, {6, 3}})},   // bearing off
    {side({{4, 2}, {5, 3}, {6, 5}, {8, 3}, {13, 2}}), side({{4, 2}, {5, 2}, {6, 5}, {8, 3}, {13, 3}})},   // nearly a race
    {side({{1, 2}}), side({{7, 5}, {8, 5}, {9, 5}})},   // a sure gammon for the local side
}};

class QuietEngineUi : public EngineUi {
public:
    QString local, engine;
    void processEvents() override {}
    void setWaitCursor(bool) override {}
    void showWinChances(const QString& l, const QString& e) override
    {
        local = l;
        engine = e;
    }
    void showMessage(const QString&) override {}
    void playTalkingSound(const QString&) override {}
};

// A shown chance, "52.34%": a number from 0 to 100.
bool isChance(const QString& text)
{
    if (!text.endsWith(u'%'))
        return false;
    bool ok = false;
    const double value = QStringView(text).chopped(1).toDouble(&ok);
    return ok && value >= 0 && value <= 100;
}

struct Request {
    QString kinds;
    EngineQuery query;
};

// The first line as a request; every field within the range the game gives it.
Request readRequest(const QString& line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const auto number = [&](qsizetype i) {
        bool ok = false;
        const int n = i < words.size() ? words[i].toInt(&ok) : 0;
        return ok ? n : 0;
    };
    const auto within = [](int n, int low, int high) { return low + int(std::abs(qint64(n) % (high - low + 1))); };
    Request r;
    r.kinds = words.value(0).left(16);
    EngineQuery& q = r.query;
    q.board = kPositions[std::size_t(within(number(1), 0, int(kPositions.size()) - 1))];
    q.whichSide = within(number(2), 0, 1);
    q.die1 = within(number(3), 0, 6);
    q.die2 = q.die1 == 0 ? 0 : within(number(4), 1, 6);
    q.plies = within(number(5), 0, 3);
    q.matchLength = within(number(6), 1, 25);
    q.score1 = within(number(7), 0, q.matchLength - 1);
    q.score2 = within(number(8), 0, q.matchLength - 1);
    q.cubeVal = 1 << within(number(9), 0, 3);
    q.blackOwnsCube = number(10) % 2 != 0;
    q.isCrawford = (q.score1 == q.matchLength - 1) != (q.score2 == q.matchLength - 1) && number(11) % 2 != 0;
    q.selfPlay = number(12) % 2 != 0;
    q.localNumbering = q.whichSide == 0;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList lines = fuzz::lines(data, size);
    const Request request = readRequest(lines.takeFirst());
    GnubgScript script;
    // The engine's start is proved with an evaluation of its own.
    script.answers = QStringList{QStringLiteral("0.5 0.15 0.01 0.15 0.01 0")} + lines;
    GnubgLibrary library(scriptedGnubgs(script));
    Settings settings;
    QuietEngineUi ui;
    GnuVB vb(library, settings, ui, QString(), [] { return 0.5; });
    fuzz::require(vb.initialize(nullptr), "the engine starts on its own evaluation");

    const EngineQuery& q = request.query;
    const int onRoll = q.whichSide;
    for (const QChar kind : request.kinds) {
        ui.local.clear();
        ui.engine.clear();
        switch (kind.unicode()) {
        case u'c': {
            const QString verdict = vb.cubeDecision(q);
            fuzz::require(verdict.isEmpty() || verdict == gnuverdict::doubleTake || verdict == gnuverdict::doublePass
                              || verdict == gnuverdict::tooGood || verdict == gnuverdict::noDouble,
                          "a cube verdict is one of the four");
            break;
        }
        case u'm': {
            if (q.die1 == 0)
                break;   // a move is asked only with dice
            const EngineMove move = vb.bestMove(q);
            const std::vector<Play> plays = legalPlays(q.board, onRoll, q.die1, q.die2);
            fuzz::require(std::any_of(plays.begin(), plays.end(),
                                      [&](const Play& p) { return moveText(p, q.localNumbering).text == move.text; }),
                          "the move played is a legal play of the roll");
            break;
        }
        case u'r': {
            const QString resign = vb.resignDecision(q);
            fuzz::require(resign.isEmpty() || resign == resignNormal || resign == resignGammon,
                          "the engine resigns a normal game, a gammon or not at all");
            break;
        }
        case u'w':
            vb.winningChance(q);
            break;
        case u'l':
            vb.luck(q);
            break;
        default:
            break;
        }
        fuzz::require(ui.local.isEmpty() || (isChance(ui.local) && isChance(ui.engine)),
                      "a shown chance is from 0 to 100 percent");
    }
    for (const QString& line : script.requests)
        fuzz::require(line.size() < GnubgProcess::maxLineBytes && !line.contains(u'\n'),
                      "every request is one line the engine reads");
    return 0;
}
