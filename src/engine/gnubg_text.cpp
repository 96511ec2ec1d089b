#include "engine/gnubg_text.h"
#include "game/board_line.h"
#include "game/side_names.h"
#include <QStringList>
#include <QStringTokenizer>
#include <QVarLengthArray>

using engineboard::Bar;
using engineboard::Checkers;

QString gnubgBoardLine(const EngineBoard& board, int onRoll, const EngineCube& cube, int die1, int die2,
                       bool doubled)
{
    const auto& me = board[onRoll];
    const auto& other = board[1 - onRoll];
    BoardLine l;
    l.player1 = sidename::you;
    l.player2 = sidename::engine;
    l.matchLength = cube.matchLength;
    // The engine's socket reads the first score as that of the side not on roll; on a
    // line with a pending double it turns the line to the side that answers, scores
    // included, so there the first score is that of the side on roll.
    l.score1 = doubled ? cube.score[1] : cube.score[0];
    l.score2 = doubled ? cube.score[0] : cube.score[1];
    // 26 places: 0 the other side's bar, 1..24 the points of the side on roll, 25 its bar.
    l.board[0] = -other[Bar];
    for (int n = 1; n <= 24; ++n)
        l.board[std::size_t(n)] = me[std::size_t(n)] - other[std::size_t(25 - n)];
    l.board[25] = me[Bar];
    l.turn = 1;   // the first player
    l.dice = {die1, die2, 0, 0};
    l.cube = cube.value;
    // The may-double fields say only who holds the cube: the engine reads a line on
    // which neither side may double as a pending double and then answers for the side
    // not on roll. It learns the Crawford game from the scores instead: a side 1-away
    // with field 52 at 0; 1 there marks the games after it.
    l.mayDouble1 = cube.owner < 0 || cube.owner == 1 ? 1 : 0;
    l.mayDouble2 = cube.owner < 0 || cube.owner == 0 ? 1 : 0;
    l.wasDoubled = doubled ? 1 : 0;
    l.off1 = Checkers - checkersOnBoard(board, onRoll);
    l.off2 = Checkers - checkersOnBoard(board, 1 - onRoll);
    l.onBar1 = me[Bar];
    l.onBar2 = other[Bar];
    l.canMove = 0;
    l.forcedMove = 0;
    // In a 1-point match both sides are 1-away from the start; field 52 stays 0 there,
    // so the engine reads it as a match in which nobody doubles.
    const bool postCrawford = !cube.crawford && cube.matchLength > 1
        && (cube.score[0] == cube.matchLength - 1 || cube.score[1] == cube.matchLength - 1);
    l.didCrawford = postCrawford ? 1 : 0;
    return formatBoardLine(l);
}

QString gnubgRules(const EngineCube& cube)
{
    QString out = cube.jacoby ? QStringLiteral(" jacobyrule on") : QStringLiteral(" jacobyrule off");
    out += cube.beaver ? QLatin1String(" beavers on") : QLatin1String(" beavers off");
    return out;
}

namespace {

int toStep(int n) { return n == 25 ? movestep::Bar : n - 1; }   // engine text 1..25 (25 bar), 0 off

} // namespace

bool parseGnubgMove(const QString& text, std::vector<CheckerStep>& steps)
{
    // Read in place: the engine's answer to every move request passes here.
    steps.clear();
    for (QStringView token : QStringTokenizer(text, u' ', Qt::SkipEmptyParts)) {
        QString unmarked;
        if (token.contains(u'*')) {
            unmarked = token.toString();
            unmarked.remove(QLatin1Char('*'));
            token = unmarked;
        }
        int times = 1;
        const qsizetype n = token.size();
        if (n >= 3 && token[n - 1] == u')' && token[n - 3] == u'(' && token[n - 2] >= u'0' && token[n - 2] <= u'9') {
            times = token[n - 2].unicode() - u'0';
            token.chop(3);
        }
        QVarLengthArray<int, 8> points;
        for (QStringView p : QStringTokenizer(token, u'/')) {
            bool ok = true;
            const int point = p == u"bar" ? 25 : p == u"off" ? 0 : p.toInt(&ok);
            if (!ok || point < 0 || point > 25)
                return false;
            points.push_back(point);
        }
        if (points.size() < 2)
            return false;
        for (int t = 0; t < times; ++t)
            for (qsizetype i = 0; i + 1 < points.size(); ++i)
                steps.push_back({toStep(points[i]), toStep(points[i + 1])});
    }
    return steps.size() <= 4;
}
