#include "lobby/styled_append.h"
#include "base/settings.h"
#include "platform/sound_player.h"
#include "platform/style_conversion.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QTextCharFormat talkFormat(const FontSetting& style)
{
    QTextCharFormat format;
    format.setForeground(colourOf(style.colour));
    const QString family = !style.name.isEmpty() && QFontDatabase::hasFamily(style.name)
        ? style.name
        : QGuiApplication::font().family();
    format.setFontFamilies({family});
    if (style.size > 0)
        format.setFontPointSize(style.size);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    return format;
}

void appendStyled(QTextDocument& document, const QString& line, const QTextCharFormat& format)
{
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    // Every line is a block of its own; the first goes into the document's empty block.
    if (!document.isEmpty())
        end.insertBlock(QTextBlockFormat(), format);
    end.insertText(line, format);
}

void capScrollback(QTextDocument& document)
{
    document.setMaximumBlockCount(kTalkScrollback);
}

void makeTalkPane(QPlainTextEdit& pane)
{
    pane.setReadOnly(true);
    pane.setUndoRedoEnabled(false);
    capScrollback(*pane.document());
}

const QTextCharFormat& TalkStyle::format(TextStyleId id)
{
    Cached& cached = cache_[std::size_t(id)];
    const FontSetting& style = styles_[id];
    if (!cached.made || !(cached.style == style)) {
        cached.style = style;
        cached.format = talkFormat(style);
        cached.made = true;
    }
    return cached.format;
}

void TalkStyle::append(QPlainTextEdit& pane, const QString& line, TextStyleId id)
{
    appendStyled(*pane.document(), line, format(id));
    // The caret at the end shows the new last line.
    pane.moveCursor(QTextCursor::End);
}

void TalkStyle::kibitzSound()
{
    if (!settings_.prfDisableSounds && settings_.prfSKibitz)
        sound_.playWav(QStringLiteral("kibitz"));
}
