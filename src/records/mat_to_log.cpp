#include "records/mat_to_log.h"
#include "base/split_string.h"
#include "records/log_text.h"
#include "records/log_to_mat.h"
#include "game/match_start_lines.h"
#include <QDir>
#include <QFileInfo>

namespace {

const QString kSeparators = QStringLiteral(":. -,\"");
const QString kStartFields = QStringLiteral(
    "0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:2:5:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:1:0:0");

bool isDice(const QString& token)
{
    return token.size() == 2 && token.at(0).isDigit() && token.at(1).isDigit();
}

class Conversion {
public:
    MatToLogResult result;
    void line(const QString& text);

private:
    // One column of a record line: the dice and the moves of one player.
    void column(const QString& text, const QString& name, bool mirrored);
    QString point(const QString& token, bool mirrored, bool from) const;

    int matchLength_ = 0;
    QString left_, right_;
    bool inRecord_ = false;
};

QString Conversion::point(const QString& token, bool mirrored, bool from) const
{
    bool ok = false;
    int n = token.toInt(&ok);
    if (!ok)
        return token;
    if (from && n == 25)
        return QStringLiteral("bar");
    if (!from && n == 0)
        return QStringLiteral("off");
    return QString::number(mirrored ? 25 - n : n);
}

void Conversion::column(const QString& text, const QString& name, bool mirrored)
{
    const QStringList t = splitString(text, kSeparators);
    if (t.isEmpty() || !isDice(t.first()))
        return;   // doubles, takes, drops and wins add nothing
    const QString& dice = t.first();
    result.lines << name + QStringLiteral(" rolls ") + dice.at(0) + QStringLiteral(" and ") + dice.at(1)
            + QLatin1Char('.');
    QString moves;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QStringList ends = t.at(i).split(QLatin1Char('/'));
        if (ends.size() != 2)
            continue;
        moves += QLatin1Char(' ') + point(ends.at(0), mirrored, true) + QLatin1Char('-')
            + point(ends.at(1), mirrored, false) + QLatin1Char(' ');
    }
    if (moves.isEmpty()) {
        result.lines << name + QStringLiteral(" can't move .");
        return;
    }
    result.lines << name + QStringLiteral(" moves ") + moves + QLatin1Char('.');
    result.lines << startBoardLine(left_, right_, matchLength_, 0, 0);
}

void Conversion::line(const QString& text)
{
    const QStringList t = splitString(text, kSeparators);
    if (t.size() == 3 && t.at(1) == QLatin1StringView("point") && t.at(2) == QLatin1StringView("match")) {
        bool ok = false;
        matchLength_ = t.at(0).toInt(&ok);
        if (!ok)
            result.error = QStringLiteral("13  Type mismatch: \"%1\" is no match length").arg(t.at(0));
        return;
    }
    if (!t.isEmpty() && t.first() == QLatin1StringView("Game")) {
        inRecord_ = false;
        return;
    }
    // The players line of a game: "name : score" twice.
    if (!inRecord_ && t.size() == 4 && !t.at(0).contains(QLatin1Char(')'))) {
        const bool first = left_.isEmpty();
        left_ = t.at(0);
        right_ = t.at(2);
        if (first)
            result.lines = QStringList{matchstart::joinedLine(left_, matchLength_)};
        result.lines << QStringLiteral("Starting a new game with ") + left_ + QLatin1Char('.');
        inRecord_ = true;
        return;
    }
    if (!inRecord_ || t.isEmpty() || !t.first().endsWith(QLatin1Char(')')))
        return;
    // The columns by their place: the opponent's field is the first 33 characters.
    const qsizetype numberEnd = text.indexOf(QLatin1Char(')')) + 1;
    column(text.mid(numberEnd, kMatLeftField - numberEnd), left_, true);
    column(text.mid(kMatLeftField), right_, false);
}

} // namespace

QString startBoardLine(const QString& left, const QString& right, int matchLength, int score1, int score2)
{
    // In one pass: a name from the file holding "%3" must not take a number's place.
    return QStringLiteral("board:%1:%2:%3:%4:%5:")
               .arg(left, right, QString::number(matchLength), QString::number(score1), QString::number(score2))
        + kStartFields;
}

MatToLogResult convertMatToLog(const QStringList& matLines)
{
    Conversion conversion;
    for (const QString& line : matLines) {
        conversion.line(line);
        if (!conversion.result.ok())
            return {QStringList(), conversion.result.error};
    }
    return conversion.result;
}

QString writeLogOfMatchFile(const QString& matPath, const QString& logFolder)
{
    QString error;
    const std::optional<QStringList> lines = readTextLines(matPath, &error);
    if (!lines)
        return QStringLiteral("53  ") + error;
    const MatToLogResult log = convertMatToLog(*lines);
    if (!log.ok())
        return log.error;
    const QString name = QFileInfo(matPath).completeBaseName();
    if (name.isEmpty())
        return QStringLiteral("75  the match file has no name to give its log");
    QByteArray bytes;
    for (const QString& line : log.lines)
        bytes += line.toLatin1() + "\r\n";
    bytes += "\r\n";
    if (const QString written = writeFileAtomically(QDir(logFolder).filePath(name + QStringLiteral(".log")), bytes);
        !written.isEmpty())
        return QStringLiteral("75  ") + written;
    return QString();
}
