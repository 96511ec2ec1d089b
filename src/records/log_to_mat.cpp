#include "records/log_to_mat.h"
#include "base/split_string.h"
#include "game/side_names.h"
#include "game/match_start_lines.h"
#include <QLatin1StringView>
#include <cmath>

namespace {

const QString kSeparators = QStringLiteral(":. -,\"");
const QString kCrLf = QStringLiteral("\r\n");
const QString kDoubles = QStringLiteral(" Doubles => ");
const QString kWins = QStringLiteral(" Wins ");
const QString kPoints = QStringLiteral(" points");
const QString kAndTheMatch = QStringLiteral(" and the match");
// The largest cube the game plays with; a match file cannot show a doubling past it.
constexpr int kMaxCube = 1 << 30;

QString leftField(const QString& text)
{
    return text.leftJustified(kMatLeftField, QLatin1Char(' '), true);
}

// A half goes to the even number, as the progress has always been rounded.
int percentOf(qsizetype done, qsizetype total)
{
    if (total <= 0)
        return 100;
    const double exact = double(done) * 100.0 / double(total);
    return std::clamp(int(std::nearbyint(exact)), 0, 100);
}

class Conversion {
public:
    QString error;
    QString matText;
    bool matchStarted = false;

    void line(const QString& rawLine);

private:
    // A match resumed from the server's saved copy, its start not in this log.
    void resumedMatch();
    // A game's opening lines: its number and the players with their scores.
    void gameHeader();
    // Rolls, doubles, takes and drops; wins; dances and moves.
    void turnLines();
    void winLines();
    void moveLines(const QString& rawLine);
    // Token k (from 1), or an empty text past the end.
    QString t(int k) const { return k >= 1 && k <= tokens_.size() ? tokens_.at(k - 1) : QString(); }
    qsizetype n() const { return tokens_.size(); }
    bool number(int k, int& into);
    // The line's first token names the local player, or the opponent.
    bool mine() const { return !myName_.isEmpty() && t(1) == myName_; }
    bool theirs() const { return !oppName_.isEmpty() && t(1) == oppName_; }
    QString num() const
    {
        return (moveNumber_ < 10 ? QStringLiteral(" ") : QString()) + QString::number(moveNumber_);
    }
    void newLine() { matText += kCrLf; }
    QString movePairs(int s, bool mirrored) const;
    void forcedMove(const QString& rawLine);
    bool doubleCube();

    QStringList tokens_;
    QString leftText_, rightText_, oppName_, myName_;
    int oppScore_ = 0, myScore_ = 0, myOpeningDie_ = 0, oppOpeningDie_ = 0;
    int gameNumber_ = 0, moveNumber_ = 0, cubeValue_ = 1;
    bool isMirrored_ = false, myTurn_ = false, myMoveDone_ = false, oppMoveDone_ = false;
    // The log begins with a resumed match: its length and score are still to come.
    bool resumed_ = false;
    // The game that was under way when the match was resumed: its moves began before
    // this log, so they cannot be played from a game's start; only its result is written.
    bool partialGame_ = false;
};

bool Conversion::number(int k, int& into)
{
    bool ok = false;
    const int value = t(k).toInt(&ok);
    if (!ok) {
        error = QStringLiteral("\"%1\" is no number").arg(t(k));
        return false;
    }
    into = value;
    return true;
}

QString Conversion::movePairs(int s, bool mirrored) const
{
    QString pairs;
    auto point = [mirrored](int p) { return QString::number(mirrored ? 25 - p : p); };
    for (int k = s; k <= s + 7 && k <= n(); ++k) {
        const QString& token = tokens_.at(k - 1);
        bool isNumber = false;
        const int value = token.toInt(&isNumber);
        if ((k - s) % 2 == 0) {
            if (token == QLatin1StringView("bar"))
                pairs += QStringLiteral("25/");
            else if (isNumber)
                pairs += point(value) + QLatin1Char('/');
        } else {
            if (token == QLatin1StringView("off") || token == QLatin1StringView("o"))
                pairs += QStringLiteral("0 ");
            else if (isNumber)
                pairs += point(value) + QLatin1Char(' ');
        }
    }
    return pairs;
}

bool Conversion::doubleCube()
{
    if (cubeValue_ >= kMaxCube) {
        error = QStringLiteral("a double of a cube of %1 passes the largest cube, 2^30").arg(cubeValue_);
        return false;
    }
    cubeValue_ *= 2;
    return true;
}

void Conversion::forcedMove(const QString& rawLine)
{
    // "The only possible move is 8-5 6-5 ." may run on past its point; only the part up
    // to the first point is the move.
    const qsizetype point = rawLine.indexOf(QLatin1Char('.'));
    if (point >= 0 && point < rawLine.size() - 2)
        tokens_ = splitString(QStringView(rawLine).left(point + 1), kSeparators);
    if (myTurn_) {
        rightText_ += movePairs(6, isMirrored_);
        matText += rightText_;
        myMoveDone_ = true;
        rightText_.clear();
        leftText_.clear();
    } else {
        leftText_ += movePairs(6, !isMirrored_);
        matText += leftField(leftText_);
        oppMoveDone_ = true;
        leftText_.clear();
    }
}

void Conversion::line(const QString& rawLine)
{
    tokens_ = splitString(rawLine, kSeparators);
    if (tokens_.isEmpty())
        return;
    // A board line of the local player tells how its points are counted.
    if (n() == 53 && t(2) == sidename::you)
        isMirrored_ = t(45) == QLatin1StringView("0");
    if (n() == 6 && t(2) == QLatin1StringView("rolled")) {
        if (!number(3, myOpeningDie_) || !number(6, oppOpeningDie_))
            return;
    }
    if (n() == 11 && t(2) == sidename::you && t(8) == QLatin1StringView("point") && t(9) == QLatin1StringView("match")) {
        matText = QLatin1Char(' ') + t(7) + QLatin1Char(' ') + t(8) + QLatin1Char(' ') + t(9);
        oppName_ = t(11);
        myName_ = t(2);
        matchStarted = true;
        gameNumber_ = 0;   // the text of the match starts afresh, and so do its games
    }
    if (n() == 11 && t(2) == QLatin1StringView("Player") && t(5) == QLatin1StringView("joined")
        && t(11) == QLatin1StringView("match")) {
        matText = QLatin1Char(' ') + t(9) + QLatin1Char(' ') + t(10) + QLatin1Char(' ') + t(11);
        oppName_ = t(3);
        myName_ = sidename::you;
        matchStarted = true;
        gameNumber_ = 0;
    }
    resumedMatch();
    if (!error.isEmpty())
        return;
    // A game begun at a saved position: its moves cannot be played from a game's start,
    // so, as for a resumed game, only its result is written, at the score it began at.
    if (matchStarted && rawLine == matchstart::fromPosition)
        partialGame_ = true;
    if (n() > 5 && t(1) == QLatin1StringView("Starting") && t(3) == QLatin1StringView("new")) {
        partialGame_ = false;
        gameHeader();
    }
    if (n() == 9 && t(1) == QLatin1StringView("score") && t(5) == QLatin1StringView("match")) {
        if (!number(7, t(6) == oppName_ ? oppScore_ : myScore_) || !number(9, t(8) == oppName_ ? oppScore_ : myScore_))
            return;
    }
    if (!partialGame_)
        turnLines();
    if (!error.isEmpty())
        return;
    winLines();
    if (!partialGame_)
        moveLines(rawLine);
}

void Conversion::gameHeader()
{
    ++gameNumber_;
    matText += kCrLf + kCrLf + QStringLiteral(" Game ") + QString::number(gameNumber_) + kCrLf;
    matText += leftField(QLatin1Char(' ') + oppName_ + QStringLiteral(" : ") + QString::number(oppScore_));
    matText += myName_ + QStringLiteral(" : ") + QString::number(myScore_);
    cubeValue_ = 1;
    moveNumber_ = 0;
}

void Conversion::resumedMatch()
{
    // "You are now playing with dave. Your running match was loaded." followed by
    // "turn: ivan.", "match length: 3" and a line "points for user ivan: 2" (or "points for
    // ivan: 2") for each player. Within a log that holds the match's start, the resume is
    // only a line of the match.
    if (!matchStarted && n() == 11 && t(1) == sidename::you && t(4) == QLatin1StringView("playing")
        && t(5) == QLatin1StringView("with") && t(8) == QLatin1StringView("running")
        && t(11) == QLatin1StringView("loaded")) {
        oppName_ = t(6);
        myName_ = sidename::you;
        resumed_ = true;
    }
    if (!resumed_)
        return;
    if (!matchStarted && n() == 3 && t(1) == QLatin1StringView("match") && t(2) == QLatin1StringView("length")) {
        int length = 0;
        if (!number(3, length))
            return;
        matText = QLatin1Char(' ') + QString::number(length) + QStringLiteral(" point match");
        matchStarted = true;
        partialGame_ = true;
        gameNumber_ = 0;
    }
    const bool points = t(1) == QLatin1StringView("points") && t(2) == QLatin1StringView("for");
    if (partialGame_ && points && (n() == 4 || (n() == 5 && t(3) == QLatin1StringView("user"))))
        number(int(n()), t(int(n()) - 1) == oppName_ ? oppScore_ : myScore_);
}

void Conversion::turnLines()
{
    if (n() == 5 && t(1) == QLatin1StringView("It's") && t(2) == QLatin1StringView("your")
        && t(3) == QLatin1StringView("turn")) {
        tokens_ = {sidename::you, QStringLiteral("roll"), QString::number(myOpeningDie_), QStringLiteral("and"),
                   QString::number(oppOpeningDie_)};
        newLine();
        matText += leftField(QStringLiteral(" 1)"));
        moveNumber_ = 1;
    }
    if (n() == 5 && t(1) != sidename::you && t(2) == QLatin1StringView("makes") && t(4) == QLatin1StringView("first")) {
        tokens_ = {t(1), QStringLiteral("rolls"), QString::number(myOpeningDie_), QStringLiteral("and"),
                   QString::number(oppOpeningDie_)};
    }
    if (n() == 5 && t(1) == sidename::you && t(2) == QLatin1StringView("roll")) {
        rightText_ = t(3) + t(5) + QStringLiteral(": ");
        myTurn_ = true;
        oppMoveDone_ = true;
        myMoveDone_ = false;
    }
    if (n() == 5 && t(2) == QLatin1StringView("rolls")) {
        myMoveDone_ = true;
        oppMoveDone_ = false;
        myTurn_ = false;
        newLine();
        ++moveNumber_;
        leftText_ = num() + QStringLiteral(") ") + t(3) + t(5) + QStringLiteral(": ");
    }
    if (n() > 5 && mine() && t(2) == QLatin1StringView("double")) {
        myTurn_ = true;
        if (!doubleCube())
            return;
        matText += QStringLiteral("  Doubles => ") + QString::number(cubeValue_);
        rightText_.clear();
        leftText_.clear();
    }
    if (n() > 5 && theirs() && t(2) == QLatin1StringView("doubles")) {
        myTurn_ = false;
        newLine();
        ++moveNumber_;
        if (!doubleCube())
            return;
        matText += leftField(num() + QStringLiteral(") ") + kDoubles + QString::number(cubeValue_));
        leftText_.clear();
    }
    if (n() > 5 && mine() && t(2) == QLatin1StringView("accept") && t(4) == QLatin1StringView("double")) {
        myTurn_ = true;
        matText += QStringLiteral(" Takes");
        rightText_.clear();
    }
    if (n() > 5 && theirs() && t(2) == QLatin1StringView("accepts") && t(4) == QLatin1StringView("double")) {
        myTurn_ = false;
        newLine();
        ++moveNumber_;
        matText += leftField(num() + QStringLiteral(") ") + QStringLiteral(" Takes "));
        leftText_.clear();
    }
    if (n() > 5 && t(1) == sidename::you && t(2) == QLatin1StringView("give") && t(3) == QLatin1StringView("up")) {
        rightText_ = QStringLiteral(" Drops");
        matText += rightText_;
    }
    if (n() > 5 && theirs() && t(2) == QLatin1StringView("gives") && t(3) == QLatin1StringView("up")) {
        newLine();
        ++moveNumber_;
        leftText_ = num() + QStringLiteral(") ") + QStringLiteral(" Drops");
        matText += leftField(leftText_);
    }
}

void Conversion::winLines()
{
    // The resumed game's result opens its record, at the score the match was loaded at.
    auto openPartialGame = [this] {
        if (std::exchange(partialGame_, false))
            gameHeader();
    };
    auto myWin = [this, openPartialGame](int k) {
        openPartialGame();
        rightText_ = QString(kMatLeftField, QLatin1Char(' ')) + kWins + t(k) + kPoints;
        newLine();
        matText += rightText_;
    };
    auto oppWin = [this, openPartialGame](int k) {
        openPartialGame();
        newLine();
        matText += leftField(kWins + t(k) + kPoints);
    };
    if (n() == 6 && t(1) == sidename::you && t(2) == QLatin1StringView("accept") && t(4) == QLatin1StringView("win"))
        myWin(5);
    if (n() == 7 && theirs() && t(2) == QLatin1StringView("gives") && t(5) == QLatin1StringView("win"))
        myWin(6);
    if (n() > 7 && mine() && t(2) == QLatin1StringView("win") && t(4) == QLatin1StringView("game"))
        myWin(7);
    if (n() == 6 && theirs() && t(2) == QLatin1StringView("accepts") && t(4) == QLatin1StringView("wins"))
        oppWin(5);
    if (n() == 7 && mine() && t(2) == QLatin1StringView("give") && t(5) == QLatin1StringView("wins"))
        oppWin(6);
    if (n() > 7 && theirs() && t(2) == QLatin1StringView("wins") && t(4) == QLatin1StringView("game"))
        oppWin(7);
    if (n() > 7 && t(1) == sidename::you && t(2) == QLatin1StringView("win") && t(6) == QLatin1StringView("match")) {
        rightText_ = kAndTheMatch;
        matText += rightText_;
    }
    if (n() > 7 && theirs() && t(2) == QLatin1StringView("wins") && t(6) == QLatin1StringView("match")) {
        // Within the opponent's column, not after its padding, where it would read as
        // the local player's move.
        while (matText.endsWith(QLatin1Char(' ')))
            matText.chop(1);
        matText += kAndTheMatch;
    }
}

void Conversion::moveLines(const QString& rawLine)
{
    if (n() == 3 && t(2) == QLatin1StringView("can't") && t(3) == QLatin1StringView("move")) {
        if (t(1) == sidename::you) {
            matText += rightText_;
            rightText_.clear();
        } else {
            matText += leftField(leftText_);
        }
    }
    if (n() > 6 && t(1) == QLatin1StringView("The") && t(2) == QLatin1StringView("only")
        && t(3) == QLatin1StringView("possible"))
        forcedMove(rawLine);
    const bool myMoveDue = n() > 3 && myTurn_ && !myMoveDone_;
    if (myMoveDue && ((t(1) == sidename::you && t(2) == QLatin1StringView("move"))
                      || (t(1) == QLatin1StringView("Bearing") && t(2) == QLatin1StringView("off")))) {
        rightText_ += movePairs(3, isMirrored_);
        matText += rightText_;
        rightText_.clear();
        leftText_.clear();
    }
    if (n() > 3 && !myTurn_ && !oppMoveDone_ && theirs() && t(2) == QLatin1StringView("moves")) {
        leftText_ += movePairs(3, !isMirrored_);
        matText += leftField(leftText_);
        leftText_.clear();
    }
}

} // namespace

LogToMatResult convertLogToMat(const QStringList& logLines, const std::function<void(int)>& progress)
{
    Conversion conversion;
    qsizetype done = 0;
    for (const QString& line : logLines) {
        conversion.line(line);
        if (!conversion.error.isEmpty())
            return {QString(), QStringLiteral("line %1: %2").arg(QString::number(done + 1), conversion.error)};
        ++done;
        if (progress)
            progress(percentOf(done, logLines.size()));
    }
    // Without the line that starts a match there is no match length and no opponent: the
    // text would be no match file.
    if (!conversion.matchStarted)
        return {QString(), QStringLiteral("this is not a match log: no line starts a match")};
    return {conversion.matText, QString()};
}
