#include "display/board_description.h"
#include "game/checkers.h"
#include "game/move_text.h"
#include "game/side_names.h"
#include <QStringList>

namespace {

const QString kOpponent = QStringLiteral("the opponent");
const QString kEmptyBoard = QStringLiteral("Empty board");

// "2 on 24, 5 on 13, 1 on the bar, 3 off", from the side's farthest place to its tray.
QString placesOf(const CheckerArray& checkers, bool black)
{
    std::array<int, place::Count + 1> on{};
    for (const CheckerRecord& c : checkers) {
        if (c.point >= 1 && c.point <= place::Count)
            ++on[std::size_t(c.point)];
    }
    QStringList parts;
    auto add = [&](int point, const QString& where) {
        if (on[std::size_t(point)] > 0)
            parts << QStringLiteral("%1 %2").arg(QString::number(on[std::size_t(point)]), where);
    };
    add(black ? place::BlackBar : place::WhiteBar, QStringLiteral("on the bar"));
    for (int i = 0; i < 24; ++i) {
        const int point = black ? 24 - i : 1 + i;
        add(point, QStringLiteral("on %1").arg(point));
    }
    add(black ? place::BlackTray : place::WhiteTray, QStringLiteral("off"));
    return parts.join(QStringLiteral(", "));
}

bool anyChecker(const GamePosition& position)
{
    for (const CheckerArray* side : {&position.blackCheckers, &position.whiteCheckers}) {
        for (const CheckerRecord& c : *side) {
            if (c.point != 0)
                return true;
        }
    }
    return false;
}

// "You own it", "GnuBG owns it": the local side is "You" and takes the plural verb.
QString ownsIt(const QString& owner)
{
    return owner + (owner == sidename::you ? QStringLiteral(" own it") : QStringLiteral(" owns it"));
}

QString cubeText(const DrawnDiceAndCube& drawn, const QString& black, const QString& white)
{
    if (drawn.crawford)
        return QStringLiteral("Crawford game, no doubling");
    if (!drawn.cubePlace)
        return {};
    const QString value = QString::number(drawn.cubeValue);
    switch (*drawn.cubePlace) {
    case 1: return QStringLiteral("cube %1 offered to %2").arg(value, black);
    case 2: return QStringLiteral("cube %1 offered to %2").arg(value, white);
    case 3: return QStringLiteral("cube %1, %2").arg(value, ownsIt(black));
    case 4: return QStringLiteral("cube %1, %2").arg(value, ownsIt(white));
    default: return QStringLiteral("cube centred");
    }
}

QString turnText(const GameState& game, const DrawnDiceAndCube& drawn, const QString& black, const QString& white)
{
    if (drawn.diceOf) {
        const QString& roller = *drawn.diceOf == BoardSide::Black ? black : white;
        // In one pass: a name holding "%2" must not take the dice's place.
        return QStringLiteral("%1 on roll, dice %2 and %3")
            .arg(roller, QString::number(drawn.dice[0]), QString::number(drawn.dice[1]));
    }
    if (game.isPlaying || game.isWatching)
        return QStringLiteral("%1 on roll").arg(game.ismyTurn ? black : white);
    return {};
}

// "GnuBG won the game, 2 points": once a game is over, whose turn it was and where the
// cube stood no longer matter.
QString wonText(const GameWin& won, const QString& black, const QString& white)
{
    return QStringLiteral("%1 won the game, %2")
        .arg(won.localSide ? black : white,
             QString::number(won.points) + (won.points == 1 ? QStringLiteral(" point") : QStringLiteral(" points")));
}

// The moves the local side has entered this turn and not yet committed.
QString enteredText(const GameState& game)
{
    const QString moves = formatTurnMoves(game.turnMoves, false).trimmed();
    return game.ismyTurn && !moves.isEmpty() ? QStringLiteral("entered ") + moves : QString();
}

// ", rating 1504" after a name whose label shows the rating.
QString ratingText(const MatchFacts& facts, bool local)
{
    if (!facts.ratings)
        return {};
    return QStringLiteral(", rating %1").arg(local ? facts.ratings->you : facts.ratings->gnu);
}

} // namespace

QString sideName(const MatchFacts& facts, bool local)
{
    const QString& name = local ? facts.player1 : facts.player2;
    if (!name.isEmpty())
        return name;
    return local ? sidename::you : kOpponent;
}

QString describeBoard(const GameState& game, const DrawnDiceAndCube& drawn)
{
    if (!anyChecker(game))
        return kEmptyBoard;
    const MatchFacts& l = game.facts;
    const QString black = sideName(l, true);
    const QString white = sideName(l, false);
    QStringList parts;
    // After the end the dice of the winning roll and the side that would be on roll
    // are no news: the game is over.
    if (game.gameWon)
        parts << wonText(*game.gameWon, black, white);
    else
        parts << turnText(game, drawn, black, white) << enteredText(game) << cubeText(drawn, black, white);
    if (game.shownBlackPips && game.shownWhitePips)
        parts << QStringLiteral("%1 %2 pips, %3 %4 pips")
                     .arg(black, QString::number(*game.shownBlackPips), white, QString::number(*game.shownWhitePips));
    if (l.score1 && l.score2) {
        QString score = QStringLiteral("score %1-%2").arg(*l.score1).arg(*l.score2);
        if (!l.lengthShownAsZero && l.length && !l.length->isUnlimited() && l.length->points() > 0)
            score += QStringLiteral(" of %1").arg(l.length->points());
        parts << score;
    }
    parts << black + QStringLiteral(": ") + placesOf(game.blackCheckers, true)
          << white + QStringLiteral(": ") + placesOf(game.whiteCheckers, false);
    parts.removeAll(QString());
    return parts.join(QStringLiteral("; "));
}

QString describeLabel(GameLabel label, const MatchFacts& facts)
{
    using L = GameLabel;
    switch (label) {
    case L::Player1: return QStringLiteral("Name of the first player") + ratingText(facts, true);
    case L::Player2: return QStringLiteral("Name of the second player") + ratingText(facts, false);
    case L::Score1: return QStringLiteral("Score of ") + sideName(facts, true);
    case L::Score2: return QStringLiteral("Score of ") + sideName(facts, false);
    case L::PipsBlack: return QStringLiteral("Pip count of ") + sideName(facts, true);
    case L::PipsWhite: return QStringLiteral("Pip count of ") + sideName(facts, false);
    case L::Match: return QStringLiteral("Match length in points");
    case L::Status: return QStringLiteral("Status line");
    }
    return {};
}

QString spokenLabelName(GameLabel label, const MatchFacts& facts)
{
    // While the ratings stand beside the names, the caption is no name.
    if (!facts.ratings)
        return {};
    if (label == GameLabel::Player1)
        return facts.player1;
    if (label == GameLabel::Player2)
        return facts.player2;
    return {};
}

QString describeBoardName(const GameState& game, int picked)
{
    if (picked == 0)
        return kBoardName;
    int count = 0;
    for (const CheckerRecord& c : game.blackCheckers)
        count += c.point == picked ? 1 : 0;
    const QString where = picked == place::BlackBar ? QStringLiteral("the bar") : QStringLiteral("point %1").arg(picked);
    const QString checkers = count == 0 ? QStringLiteral("no checker")
        : count == 1                    ? QStringLiteral("1 checker")
                                        : QStringLiteral("%1 checkers").arg(count);
    return QStringLiteral("%1, %2 picked, %3").arg(kBoardName, where, checkers);
}
