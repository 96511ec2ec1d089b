#include "lobby/styled_append.h"
#include "base/settings.h"
#include "platform/sound_player.h"
#include "platform/style_conversion.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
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
    // One edit, so the pane lays the new line out once.
    end.beginEditBlock();
    // Every line is a block of its own; the first goes into the document's empty block.
    if (!document.isEmpty())
        end.insertBlock(QTextBlockFormat(), format);
    end.insertText(line, format);
    end.endEditBlock();
}

void keepLastLines(QTextDocument& document, int keep)
{
    const int extra = document.blockCount() - keep;
    if (extra <= 0)
        return;
    QTextCursor start(&document);
    start.movePosition(QTextCursor::Start);
    start.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, extra);
    start.removeSelectedText();
}

void capScrollback(QTextDocument& document)
{
    // A pane lays out again what follows a removed line, so old lines go in bundles of
    // a tenth of the scrollback, never one at a time.
    if (document.blockCount() > kTalkScrollback + kTalkScrollback / 10)
        keepLastLines(document, kTalkScrollback);
}

void makeTalkPane(QPlainTextEdit& pane)
{
    pane.setReadOnly(true);
    pane.setUndoRedoEnabled(false);
    // Black, as the boxes the panes lie over: the styles' default colours are light.
    QPalette palette = pane.palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    pane.setPalette(palette);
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
    capScrollback(*pane.document());
    // The caret at the end shows the new last line, once for a burst of lines: the
    // pane is scrolled when the burst has been handled, before it is painted.
    static const char* const pending = "talkScrollPending";
    if (pane.property(pending).toBool())
        return;
    pane.setProperty(pending, true);
    QTimer::singleShot(0, &pane, [to = QPointer<QPlainTextEdit>(&pane)] {
        if (!to)
            return;
        to->setProperty(pending, false);
        to->moveCursor(QTextCursor::End);
    });
}

void TalkStyle::kibitzSound()
{
    if (!settings_.prfDisableSounds && settings_.prfSKibitz)
        sound_.playWav(QStringLiteral("kibitz"));
}
