#include "engine/gnubg_library.h"
#include "engine/gnubg_text.h"
#include "engine/log.h"
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <utility>
#include <cmath>

using engineboard::Bar;
using engineboard::Checkers;

namespace {

void checkPosition(const EngineBoard& board)
{
    if (const QString bad = checkEngineBoard(board); !bad.isEmpty())
        throw EngineError(QStringLiteral("position not sent to the engine: %1").arg(bad));
}

void checkDice(int die1, int die2)
{
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6)
        throw EngineError(QStringLiteral("dice %1 and %2 not sent to the engine").arg(die1).arg(die2));
}

// Cubeless equity of a play that bears off the last checker: a single game, a
// gammon while the other side has borne none off, a backgammon while it also
// still has a checker in the winner's home board or on the bar.
double finishedEquity(const EngineBoard& after, int onRoll)
{
    const auto& other = after[1 - onRoll];
    if (checkersOnBoard(after, 1 - onRoll) < Checkers)
        return 1;
    for (int d = 19; d <= Bar; ++d)
        if (other[std::size_t(d)] > 0)
            return 3;
    return 2;
}

// The numbers of an answer, blank-separated in the C locale the engine writes, read
// in place: an evaluation answers most requests. False unless it holds exactly
// v.size() numbers.
bool readNumbers(const QString& answer, std::array<double, 6>& v)
{
    // An evaluation is six short numbers; a longer answer is none.
    std::array<char, 256> text;
    if (answer.size() > qsizetype(text.size()))
        return false;
    char* const end = text.data() + answer.size();
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const char16_t c = answer[i].unicode();
        text[std::size_t(i)] = c < 0x80 ? char(c) : '?';
    }
    const char* at = text.data();
    auto skipBlanks = [&] {
        while (at < end && *at == ' ')
            ++at;
    };
    for (double& x : v) {
        skipBlanks();
        const auto [next, error] = std::from_chars(at, end, x);
        if (error != std::errc() || (next < end && *next != ' '))
            return false;
        at = next;
    }
    skipBlanks();
    return at == end;
}

// Whether an evaluation's numbers can be what the engine means by them: five
// probabilities, then a match winning chance (a match) or an equity of at most a
// backgammon either way (money). A number outside (a broken or replaced engine, NaN
// or infinity among them) makes the whole answer a failed one.
bool plausible(const std::array<double, 6>& v, bool match)
{
    const auto within = [](double x, double low, double high) { return x >= low && x <= high; };
    return std::all_of(v.begin(), v.begin() + 5, [&](double p) { return within(p, 0, 1); })
        && (match ? within(v[5], 0, 1) : within(v[5], -3, 3));
}

// "evaluation fibsboard <line> plies N cubeful|cubeless[ prune] <rules>", joined in one
// buffer: an evaluation goes out with most requests.
QString evaluationRequest(const QString& boardLine, int plies, bool cubeful, const EngineCube& cube)
{
    QString out;
    out.reserve(boardLine.size() + 80);
    out += QLatin1String("evaluation fibsboard ");
    out += boardLine;
    out += QLatin1String(" plies ");
    out += QChar(u'0' + std::clamp(plies, 0, 9));
    out += cubeful ? QLatin1String(" cubeful") : QLatin1String(" cubeless");
    if (plies > 0)
        out += QLatin1String(" prune");
    out += gnubgRules(cube);
    return out;
}

// The 21 different rolls, the higher die first.
constexpr std::array<std::pair<int, int>, 21> distinctRolls()
{
    std::array<std::pair<int, int>, 21> rolls{};
    std::size_t i = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= a; ++b)
            rolls[i++] = {a, b};
    return rolls;
}

// The same cube seen from the other side, which is on roll after a play.
EngineCube turned(EngineCube cube)
{
    std::swap(cube.score[0], cube.score[1]);
    if (cube.owner >= 0)
        cube.owner = 1 - cube.owner;
    return cube;
}

} // namespace

GnubgLibrary::GnubgLibrary() : GnubgLibrary(GnubgProcess::Options{}) {}

GnubgLibrary::GnubgLibrary(GnubgProcess::Options options)
    : GnubgLibrary([options = std::move(options)](int plies) { return std::make_unique<GnubgProcess>(options, plies); })
{
}

GnubgLibrary::GnubgLibrary(GnubgMaker make) : make_(std::move(make)) {}

Gnubg& GnubgLibrary::gnubg(int plies)
{
    auto& g = gnubgs_[std::size_t(std::clamp(plies, 0, maxPlies))];
    if (!g)
        g = make_(std::clamp(plies, 0, maxPlies));
    return *g;
}

GnubgLibrary::Probabilities GnubgLibrary::probabilities(const EngineBoard& board, int onRoll,
                                                        const EngineCube& cube, int plies, bool cubeful,
                                                        const std::function<void()>& meanwhile)
{
    const QString answer =
        gnubg(0).request(evaluationRequest(gnubgBoardLine(board, onRoll, cube, 0, 0, false), plies, cubeful, cube),
                         meanwhile);
    Probabilities out;
    std::array<double, 6> v{};
    if (!readNumbers(answer, v))
        throw EngineError(QStringLiteral("GNU Backgammon gave an evaluation that cannot be read: %1").arg(answer));
    if (!plausible(v, cube.matchLength > 0))
        throw EngineError(QStringLiteral("GNU Backgammon gave an evaluation out of range: %1").arg(answer));
    std::copy(v.begin(), v.begin() + 5, out.p);
    out.last = v[5];
    return out;
}

void GnubgLibrary::initialise()
{
    // Starts the 0-ply process and proves it evaluates: the start position.
    probabilities(startingBoard(), 0, EngineCube{}, 0, false);
}

Evaluation GnubgLibrary::evaluate(const EngineBoard& board, int onRoll, const EngineCube& cube, int plies,
                                  bool cubeful)
{
    checkPosition(board);
    const Probabilities e = probabilities(board, onRoll, cube, std::clamp(plies, 0, maxPlies), cubeful);
    Evaluation out{};
    out[0] = static_cast<int>(std::lround(e.last * engineout::Certain));
    for (int i = 0; i < 5; ++i)
        out[std::size_t(i) + 1] = static_cast<int>(std::lround(e.p[i] * engineout::Certain));
    return out;
}

CubeAnswer GnubgLibrary::cubeDecision(const EngineBoard& board, int onRoll, const EngineCube& cube)
{
    checkPosition(board);
    // No double in the Crawford game or while the other side holds the cube.
    if (cube.crawford || cube.owner == 0)
        return {};
    Gnubg& base = gnubg(0);
    // The offered double's line is written while the engine judges the first.
    QString offered;
    const QString rules = gnubgRules(cube);
    const QString verdict = base.request(gnubgBoardLine(board, onRoll, cube, 0, 0, false) + rules,
                                         [&] { offered = gnubgBoardLine(board, onRoll, cube, 0, 0, true) + rules; });
    const QString answer = base.request(offered);
    const bool doubles = verdict == QLatin1String("double");
    const bool takes = answer == QLatin1String("take") || answer == QLatin1String("beaver");
    if (!doubles && verdict != QLatin1String("roll"))
        throw EngineError(QStringLiteral("GNU Backgammon gave a cube verdict that cannot be read: %1").arg(verdict));
    if (!takes && answer != QLatin1String("drop"))
        throw EngineError(QStringLiteral("GNU Backgammon gave a take answer that cannot be read: %1").arg(answer));
    return {doubles ? engineout::Double : takes ? 0 : engineout::TooGood, takes ? engineout::Take : 0};
}

bool GnubgLibrary::acceptsResignation(const EngineBoard& board, int onRoll, const EngineCube& cube, int resigned)
{
    checkPosition(board);
    const QString answer = gnubg(0).request(gnubgBoardLine(board, onRoll, cube, 0, 0, false) + gnubgRules(cube)
                                            + QStringLiteral(" resignation %1").arg(std::clamp(resigned, 1, 3)));
    if (answer == QLatin1String("accept"))
        return true;
    if (answer != QLatin1String("reject"))
        throw EngineError(QStringLiteral("GNU Backgammon gave a resignation answer that cannot be read: %1").arg(answer));
    return false;
}

GnubgLibrary::MoveAsk GnubgLibrary::moveAsk(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1,
                                             int die2)
{
    MoveAsk ask{die1, die2, rollHasChoice(board, onRoll, die1, die2), QString()};
    if (ask.choice)
        ask.line = gnubgBoardLine(board, onRoll, cube, die1, die2, false) + gnubgRules(cube);
    return ask;
}

Play GnubgLibrary::searched(const EngineBoard& board, int onRoll, const MoveAsk& ask, int plies)
{
    // A forced play is not asked; the plays that check the answer are made while the
    // engine searches.
    if (!ask.choice)
        return legalPlays(board, onRoll, ask.die1, ask.die2).front();
    std::vector<Play> plays;
    const QString text =
        gnubg(plies).request(ask.line, [&] { plays = legalPlays(board, onRoll, ask.die1, ask.die2); });
    std::vector<CheckerStep> steps;
    if (parseGnubgMove(text, steps)) {
        EngineBoard after = board;
        for (const CheckerStep& s : steps)
            applyStep(after, onRoll, s);
        for (const Play& p : plays)
            if (p.after == after)
                return p;
    }
    qCWarning(lcEngine) << "not a legal move:" << text << "for" << ask.line;
    throw EngineError(QStringLiteral("GNU Backgammon gave a move that is not legal: %1").arg(text));
}

Play GnubgLibrary::bestMove(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2,
                            int plies)
{
    checkPosition(board);
    checkDice(die1, die2);
    return searched(board, onRoll, moveAsk(board, onRoll, cube, die1, die2), std::clamp(plies, 0, maxPlies));
}

int GnubgLibrary::luck(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2)
{
    checkPosition(board);
    checkDice(die1, die2);
    // The 21 rolls in turn; each roll's move request is made ready while the engine
    // evaluates the play of the roll before.
    constexpr auto rolls = distinctRolls();
    double sum = 0;
    double rolled = 0;
    MoveAsk next = moveAsk(board, onRoll, cube, rolls[0].first, rolls[0].second);
    for (std::size_t i = 0; i < rolls.size(); ++i) {
        const auto [a, b] = rolls[i];
        const MoveAsk ask = std::move(next);
        const double equity = equityAfter(searched(board, onRoll, ask, 0), onRoll, cube, [&] {
            if (i + 1 < rolls.size())
                next = moveAsk(board, onRoll, cube, rolls[i + 1].first, rolls[i + 1].second);
        });
        sum += (a == b ? 1 : 2) * equity;
        if ((a == die1 && b == die2) || (a == die2 && b == die1))
            rolled = equity;
    }
    return static_cast<int>(std::lround((rolled - sum / 36) * engineout::Certain));
}

double GnubgLibrary::equityAfter(const Play& play, int onRoll, const EngineCube& cube,
                                 const std::function<void()>& meanwhile)
{
    if (checkersOnBoard(play.after, onRoll) == 0) {
        if (meanwhile)
            meanwhile();
        return finishedEquity(play.after, onRoll);
    }
    return -probabilities(play.after, 1 - onRoll, turned(cube), 0, false, meanwhile).cubelessEquity();
}
