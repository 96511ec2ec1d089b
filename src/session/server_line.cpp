#include "session/server_line.h"

#include "base/split_string.h"
#include "session/game_text_reader.h"

namespace {
constexpr QStringView kTokenSeparators = u" :,";
}

ServerLine::ServerLine(QString text)
    : text_(std::move(text))
    , tokens_(splitString(text_, kTokenSeparators))
    , indented_(!text_.isEmpty() && isTokenSeparator(text_.at(0)))
{
    // A separator more does not join anything, so cutting the tokens again at ">" gives
    // what cutting the line at all four would.
    if (!text_.contains(QLatin1Char('>'))) {
        filterTokens_ = tokens_;
    } else {
        for (const QString& token : tokens_)
            filterTokens_ += splitString(token, u">");
    }
    gameText_ = readGameText(*this);
}

bool ServerLine::isText() const
{
    return count() >= 1 && (indented_ || !isNumber(tokens_.front()));
}

QString ServerLine::joinFrom(qsizetype from) const
{
    QString out;
    for (qsizetype i = std::max<qsizetype>(from, 1); i <= count(); ++i)
        out += tokens_.at(i - 1) + QLatin1Char(' ');
    return out;
}

FilterWords::FilterWords(const ServerLine& line)
    : text(line.text()), tokens(line.filterTokens()), n(int(line.filterTokens().size()))
{
}

QStringView serverWords(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return QStringView(line).left(colon < 0 ? line.size() : colon);
}
