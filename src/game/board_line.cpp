#include "game/board_line.h"
#include "game/game_state.h"
#include "base/split_string.h"
#include <array>
#include <charconv>
#include <cstdlib>
#include <type_traits>

namespace {

constexpr int MaxCheckers = 15;
// The largest cube a line may show: a doubling beyond it would pass the range of the
// numbers the game counts points in.
constexpr int MaxCube = 1 << 30;

// Fields 4..53 in file order, so reading and writing walk the same list; the writer
// walks a const line, without a copy.
template <class Line, class Int = std::conditional_t<std::is_const_v<Line>, const int, int>>
std::array<Int*, BoardLine::FieldCount - 3> numberFields(Line& l)
{
    std::array<Int*, BoardLine::FieldCount - 3> f{};
    std::size_t i = 0;
    for (Int* p : {&l.matchLength, &l.score1, &l.score2})
        f[i++] = p;
    for (Int& v : l.board)
        f[i++] = &v;
    f[i++] = &l.turn;
    for (Int& v : l.dice)
        f[i++] = &v;
    for (Int* p : {&l.cube, &l.mayDouble1, &l.mayDouble2, &l.wasDoubled, &l.colour, &l.direction,
                   &l.home, &l.orientation, &l.off1, &l.off2, &l.onBar1, &l.onBar2, &l.canMove,
                   &l.forcedMove, &l.didCrawford, &l.redoubles})
        f[i++] = p;
    return f;
}

// A field's checkers, or what is wrong with it. No field holds more than one side's
// fifteen, so no count can overflow a sum or take the absolute value of the lowest int.
QString checkFieldSizes(const BoardLine& l)
{
    const auto tooLarge = [](int v) { return v < -MaxCheckers || v > MaxCheckers; };
    for (std::size_t i = 0; i < l.board.size(); ++i)
        if (tooLarge(l.board[i]))
            return QStringLiteral("field %1 holds %2 checkers, more than 15").arg(i + 7).arg(l.board[i]);
    if (tooLarge(l.off1) || tooLarge(l.off2))
        return QStringLiteral("more than 15 borne-off checkers");
    return {};
}

QString checkCounts(const BoardCounts& c)
{
    qint64 black = 0;
    qint64 white = 0;
    for (int p = 1; p <= place::Count; ++p) {
        black += c.black[p];
        white += c.white[p];
    }
    if (black > MaxCheckers)
        return QStringLiteral("more than 15 checkers for the first player");
    if (white > MaxCheckers)
        return QStringLiteral("more than 15 checkers for the second player");
    return {};
}

// The cube is 1, 2, 4 ... up to 2^30; a pending double must leave room for the doubled
// cube. The match length and the scores are not negative, and a score passes the length
// by no more than the last game can have won: from one point short, a backgammon on
// this cube. Counted in 64 bits, so no sum of read numbers overflows.
QString checkMatchState(const BoardLine& l)
{
    if (l.cube < 1 || l.cube > MaxCube || (l.cube & (l.cube - 1)) != 0)
        return QStringLiteral("a cube of %1 is no power of two from 1 to 2^30").arg(l.cube);
    if (l.wasDoubled == 1 && l.cube == MaxCube)
        return QStringLiteral("a double of a cube of 2^30 is pending");
    if (l.matchLength < 0)
        return QStringLiteral("a negative match length: %1").arg(l.matchLength);
    if (l.score1 < 0 || l.score2 < 0)
        return QStringLiteral("a negative score");
    const qint64 highest = qint64(l.matchLength) - 1 + 3 * qint64(l.cube);
    if (l.score1 > highest || l.score2 > highest)
        return QStringLiteral("a score past the match length of %1 by more than a cube of %2 allows")
            .arg(l.matchLength)
            .arg(l.cube);
    return {};
}

// A field's number. Plain digits (at most nine, with a minus sign or not), as nearly
// every field is, are read here; anything else as QString::toInt reads it.
std::optional<int> fieldNumber(const QString& f)
{
    const qsizetype n = f.size();
    const qsizetype first = n > 0 && f.front() == u'-' ? 1 : 0;
    if (n > first && n - first <= 9) {
        int v = 0;
        qsizetype i = first;
        for (; i < n; ++i) {
            const char16_t c = f[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            v = v * 10 + (c - u'0');
        }
        if (i == n)
            return first ? -v : v;
    }
    bool ok = false;
    const int v = f.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

BoardLineResult parseBoardLine(QStringView text)
{
    return readBoardLine(splitString(text, u": ,"));
}

BoardLineResult readBoardLine(const QStringList& f)
{
    if (f.size() != BoardLine::FieldCount)
        return {std::nullopt, QStringLiteral("a board line has 53 fields, this one %1").arg(f.size())};
    if (f[0] != u"board")
        return {std::nullopt, QStringLiteral("a board line begins with \"board\"")};
    BoardLine line;
    line.player1 = f[1];
    line.player2 = f[2];
    const auto fields = numberFields(line);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> v = fieldNumber(f[int(i) + 3]);
        if (!v)
            return {std::nullopt, QStringLiteral("field %1 is not a number: %2").arg(i + 4).arg(f[int(i) + 3])};
        *fields[i] = *v;
    }
    return checkedBoardLine(std::move(line));
}

BoardLineResult checkedBoardLine(BoardLine line)
{
    for (int d : line.dice)
        if (d < 0 || d > 6)
            return {std::nullopt, QStringLiteral("a die outside 0 to 6: %1").arg(d)};
    if (line.off1 < 0 || line.off2 < 0)
        return {std::nullopt, QStringLiteral("a negative count of borne-off checkers")};
    for (const QString& problem : {checkFieldSizes(line), checkMatchState(line)})
        if (!problem.isEmpty())
            return {std::nullopt, problem};
    // The counts hold for either orientation alike; an unknown orientation is read as
    // normal only for this check.
    BoardLine probe = line;
    if (probe.orientation != BoardLine::Mirrored)
        probe.orientation = BoardLine::Normal;
    const QString tooMany = checkCounts(*countsOf(probe));
    if (!tooMany.isEmpty())
        return {std::nullopt, tooMany};
    return {line, {}};
}

QString formatBoardLine(const BoardLine& line)
{
    // The numbers are written as digits into one buffer and made text once: the
    // engine is sent such a line with every request.
    std::array<char, BoardLine::FieldCount * 12> digits;
    char* end = digits.data();
    for (const int* v : numberFields(line)) {
        *end++ = ':';
        end = std::to_chars(end, digits.data() + digits.size(), *v).ptr;
    }
    const QLatin1String numbers(digits.data(), end - digits.data());
    QString out;
    out.reserve(6 + line.player1.size() + 1 + line.player2.size() + numbers.size());
    out += QLatin1String("board:");
    out += line.player1;
    out += u':';
    out += line.player2;
    out += numbers;
    return out;
}

std::optional<BoardCounts> countsOf(const BoardLine& line)
{
    if (line.orientation != BoardLine::Normal && line.orientation != BoardLine::Mirrored)
        return std::nullopt;
    const bool mirrored = line.orientation == BoardLine::Mirrored;
    BoardCounts c;
    for (int p = 1; p <= 24; ++p) {
        const int v = line.pointField(p);
        const int blackValue = mirrored ? -v : v;
        (blackValue > 0 ? c.black : c.white)[p] = std::abs(v);
    }
    c.black[place::BlackBar] = std::abs(mirrored ? line.board[0] : line.board[25]);
    c.white[place::WhiteBar] = std::abs(mirrored ? line.board[25] : line.board[0]);
    c.black[place::BlackTray] = line.off1;
    c.white[place::WhiteTray] = line.off2;
    return c;
}

BoardLine boardLineFromModel(const GamePosition& pos, const MatchScore& score, const MatchFacts& facts,
                             const QString& player1, const QString& player2, const std::array<int, 4>& dice)
{
    BoardLine l;
    l.player1 = player1;
    l.player2 = player2;
    l.matchLength = facts.lengthPoints();
    l.score1 = facts.localScore();
    l.score2 = facts.opponentScore();
    const auto& black = pos.engineBoard[0];
    const auto& white = pos.engineBoard[1];
    l.board[0] = -white[25];
    for (int p = 1; p <= 24; ++p)
        l.board[std::size_t(p)] = white[std::size_t(25 - p)] > 0 ? -white[std::size_t(25 - p)] : black[std::size_t(p)];
    l.board[25] = black[25];
    l.turn = 1;
    l.dice = dice;
    const bool centred = score.theCubeVal < 2;
    l.cube = centred ? 1 : score.theCubeVal;
    l.mayDouble1 = centred || score.blackOwnsCube ? 1 : 0;
    l.off1 = black[0];
    l.off2 = white[0];
    return l;
}
