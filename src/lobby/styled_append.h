#pragma once
// The one styled append of every talk pane (kibitz, shout, chat history): a line goes
// at the end of the pane in one of the ten text styles, of which the colour, the
// font's family, size and bold are applied. Text from the server is inserted as plain
// text, never read as markup. A style whose font this computer lacks falls back to
// the default font, so no line is ever lost for its style. Each pane keeps the last
// kTalkScrollback lines, so an evening online never slows the window.
#include "base/font_setting.h"
#include "base/text_styles.h"
#include <QTextCharFormat>
#include <array>

class QPlainTextEdit;
class QTextDocument;
class SoundPlayer;
struct Settings;

inline constexpr int kTalkScrollback = 10000;

// The character format of a style.
QTextCharFormat talkFormat(const FontSetting& style);

// The line as a new last line of the document.
void appendStyled(QTextDocument& document, const QString& line, const QTextCharFormat& format);

// A talk pane: read-only, holding at most kTalkScrollback lines.
void makeTalkPane(QPlainTextEdit& pane);
void capScrollback(QTextDocument& document);

// The styles as the panes read them, whenever they add text (the preferences may have
// changed them), and the sound that marks a kibitz or private line.
class TalkStyle {
public:
    TalkStyle(const TextStyles& styles, const Settings& settings, SoundPlayer& sound)
        : styles_(styles), settings_(settings), sound_(sound)
    {
    }
    const QTextCharFormat& format(TextStyleId id);
    // Appends the line to the pane in the style and shows the pane's last line.
    void append(QPlainTextEdit& pane, const QString& line, TextStyleId id);
    // "wavs/kibitz.wav", unless sounds are off or the kibitz sound is.
    void kibitzSound();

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
