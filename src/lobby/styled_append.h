#pragma once
// The one styled append of every talk pane (kibitz, shout, chat history): a line goes
// at the end of the pane in one of the ten text styles, of which the colour, the
// font's family, size and bold are applied. Text from the server is inserted as plain
// text, never read as markup. A style whose font this computer lacks falls back to
// the default font, so no line is ever lost for its style. Each pane keeps at least
// its last kTalkScrollback lines (and never a tenth more), so an evening online never
// slows the window; and however long the lines the server sends, a pane keeps no more
// than about kTalkPaneChars characters: a line is kept up to kTalkLineChars characters,
// the rest cut off behind a visible mark, and the oldest lines go once a pane holds a
// tenth more than kTalkPaneChars.
#include "base/font_setting.h"
#include "base/text_styles.h"
#include <QTextCharFormat>
#include <array>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;
class SoundPlayer;
struct Settings;

inline constexpr int kTalkScrollback = 10000;
inline constexpr int kTalkLineChars = 4000;
inline constexpr int kTalkPaneChars = 2000000;
// What stands where a kept line was cut.
inline constexpr char16_t kTalkCutMark[] = u" \u2026 [cut]";

// The line as a pane keeps it: at most kTalkLineChars characters of it, followed by
// the mark when it was longer.
QString keptTalkLine(const QString& line);

// The character format of a style.
QTextCharFormat talkFormat(const FontSetting& style);

// The line as a new last line at the cursor, which stands at the end of its document.
void insertLine(QTextCursor& end, const QString& line, const QTextCharFormat& format);
// The line as a new last line of the document.
void appendStyled(QTextDocument& document, const QString& line, const QTextCharFormat& format);

// Drops the first lines of the document but the last keep, in one edit.
void keepLastLines(QTextDocument& document, int keep);

// A talk pane: read-only, without undo, light text on the background (a stored colour,
// as the settings keep it: black unless the preferences chose another).
void makeTalkPane(QPlainTextEdit& pane, qint32 background);
void setTalkPaneBackground(QPlainTextEdit& pane, qint32 background);
// Drops the oldest lines once the document holds a tenth more than kTalkScrollback
// lines, or a tenth more than kTalkPaneChars characters.
void capScrollback(QTextDocument& document);
// Writes the lines appended to the pane and not written yet, at once.
void flushTalk(QPlainTextEdit& pane);

// The styles as the panes read them, whenever they add text (the preferences may have
// changed them), and the sound that marks a kibitz or private line.
class TalkStyle {
public:
    TalkStyle(const TextStyles& styles, const Settings& settings, SoundPlayer& sound)
        : styles_(styles), settings_(settings), sound_(sound)
    {
    }
    const QTextCharFormat& format(TextStyleId id);
    // Appends the line, as kept, to the pane in the style. The lines of one turn of the
    // event loop go into the pane together, in one edit, when the loop runs again (or
    // at flushTalk); the pane then shows its last line. Of a turn's lines no more are
    // held than the pane keeps.
    void append(QPlainTextEdit& pane, const QString& line, TextStyleId id);
    // "wavs/kibitz.wav", unless sounds are off or the kibitz sound is.
    void kibitzSound();
    // The backgrounds the preferences chose: of the kibitz and chat panes, of the
    // shout pane.
    qint32 kibitzBackground() const;
    qint32 shoutBackground() const;

private:
    struct Cached {
        FontSetting style;
        QTextCharFormat format;
        bool made = false;
    };
    const TextStyles& styles_;
    const Settings& settings_;
    SoundPlayer& sound_;
    std::array<Cached, textStyleCount> cache_;
};
