#include "game/move_text.h"
#include "game/checkers.h"
#include "base/split_string.h"

namespace {

const QString kMoves = QStringLiteral("moves");
const QString kMove = QStringLiteral("move");
const QString kBar = QStringLiteral("bar");
const QString kOff = QStringLiteral("off");
constexpr QStringView kPieceSeparators = u"-.: ";

// A point token (1..24), or the word that names the place; 0 when it is neither.
int placeOf(const QString& token, const QString& word, int wordPlace, bool mirrored)
{
    if (token == word)
        return wordPlace;
    bool ok = false;
    const int n = token.toInt(&ok);
    if (!ok || n < 1 || n > 24)
        return 0;
    return mirrored ? 25 - n : n;
}

} // namespace

MoveText MoveText::fromTokens(QString text, const QStringList& tokens)
{
    MoveText m;
    m.player = tokens.value(0);
    m.verb = tokens.value(1);
    if (text.contains(u',')) {
        m.pieces = splitString(text, kPieceSeparators);
    } else {
        for (const QString& token : tokens) {
            if (token.contains(u'-') || token.contains(u'.'))
                m.pieces += splitString(token, u"-.");
            else
                m.pieces += token;
        }
    }
    m.text = std::move(text);
    return m;
}

MoveText MoveText::fromText(QString text)
{
    const QStringList tokens = splitString(text, u" :,");
    return fromTokens(std::move(text), tokens);
}

MovePairs readMovePairs(const MoveText& moves, MoverSide side, bool mirrored)
{
    MovePairs out;
    const QStringList& t = moves.pieces;
    const bool verbOk = t.size() > 1 && (t[1] == kMoves || (side == MoverSide::Black && t[1] == kMove));
    const auto n = t.size();
    if (!verbOk || (n != 4 && n != 6 && n != 8 && n != 10))
        return out;
    const bool black = side == MoverSide::Black;
    for (qsizetype k = 2; k + 1 < n; k += 2) {
        const int from = placeOf(t[k], kBar, black ? place::BlackBar : place::WhiteBar, mirrored);
        const int to = placeOf(t[k + 1], kOff, black ? place::BlackTray : place::WhiteTray, mirrored);
        if (from == 0 || to == 0) {
            out.error = QStringLiteral("cannot read the move %1-%2").arg(t[k], t[k + 1]);
            return out;
        }
        out.pairs.push_back(TurnMove{from, to});
    }
    return out;
}

MovePairs parseMoveText(QStringView text, MoverSide side, bool mirrored)
{
    return readMovePairs(MoveText::fromText(text.toString()), side, mirrored);
}

QString formatTurnMoves(const std::array<TurnMove, 4>& moves, bool mirrored)
{
    const auto write = [mirrored](int p, int word, const QString& name) {
        if (p == word)
            return name;
        return QString::number(mirrored ? 25 - p : p);
    };
    QString out;
    for (const TurnMove& m : moves) {
        if (m.from == 0 || m.to == 0)
            continue;
        out += write(m.from, place::BlackBar, kBar) + u'-' + write(m.to, place::BlackTray, kOff) + u' ';
    }
    return out;
}
