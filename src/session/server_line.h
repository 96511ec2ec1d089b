#pragma once
// One line of server text, cut into its tokens once. The line dispatcher cuts every
// line at blank, colon and comma and hands the same cut to the output filter, which
// also splits its tokens at ">" (the prompts of the server's own commands).
#include "game/game_text.h"
#include <QString>
#include <QStringList>
#include <optional>

// The characters a server line's tokens are cut at: blank, colon and comma. Every
// board line passes the line cutter's test, so it is one bit test of a mask.
inline bool isTokenSeparator(QChar c)
{
    constexpr quint64 separators = (quint64(1) << ' ') | (quint64(1) << ':') | (quint64(1) << ',');
    return c.unicode() < 64 && ((separators >> c.unicode()) & 1) != 0;
}

class ServerLine {
public:
    explicit ServerLine(QString text);

    const QString& text() const { return text_; }
    // Cut at blank, colon and comma, empty tokens dropped.
    const QStringList& tokens() const { return tokens_; }
    // The line begins with a separator (the server's plain text may begin with blanks
    // and a number, as the point numbers of its drawn board do), so its first token does
    // not stand at its start.
    bool indented() const { return indented_; }
    // The line is the protocol's numbered line of this number: the number stands at the
    // very start of the line.
    bool numbered(const char* number) const { return !indented_ && is(1, number); }
    // The line is text, not one of the protocol's numbered lines: it has a token, and
    // its first is no number or does not stand at its start.
    bool isText() const;
    qsizetype count() const { return tokens_.size(); }
    // Token i counted from 1, as the protocol documents them; empty past the end.
    QString t(qsizetype i) const { return i >= 1 && i <= count() ? tokens_.at(i - 1) : QString(); }
    bool is(qsizetype i, const char* s) const
    {
        return i >= 1 && i <= count() && tokens_.at(i - 1) == QLatin1StringView(s);
    }
    // Tokens from..last, each followed by one blank.
    QString joinFrom(qsizetype from) const;

    // The tokens also cut at ">"; the same list when the line holds none.
    const QStringList& filterTokens() const { return filterTokens_; }

    // The game text the line tells, read once from this cut (session/game_text_reader.h).
    const std::optional<GameText>& gameText() const { return gameText_; }

private:
    QString text_;
    QStringList tokens_;
    QStringList filterTokens_;
    bool indented_ = false;
    std::optional<GameText> gameText_;
};

// The server's own words of a text line: the text before its first colon. What a
// player wrote and the server passes on in plain text (a tell, shout, kibitz, whisper,
// message or away message: "bob says: ...", "** bob is away: ...") always follows a
// colon after the server's words, so a mark the client answers counts only there.
QStringView serverWords(const QString& line);
inline bool inServerWords(const QString& line, QStringView mark) { return serverWords(line).contains(mark); }

// The output filter's cut of a line (its tokens also cut at ">"), words counted from 1:
// what the filter's rows and the game text reader test. It refers to the line, which
// outlives it.
struct FilterWords {
    explicit FilterWords(const ServerLine& line);
    const QString& text;
    const QStringList& tokens;
    int n;
    // Word i counted from 1; empty past the end.
    QString t(int i) const { return i >= 1 && i <= n ? tokens.at(i - 1) : QString(); }
    bool is(int i, const char* word) const { return t(i) == QLatin1String(word); }
    bool isEither(int i, const char* one, const char* other) const { return is(i, one) || is(i, other); }
};
