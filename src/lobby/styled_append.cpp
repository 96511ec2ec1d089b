#include "lobby/styled_append.h"
#include "base/settings.h"
#include "base/visible_text.h"
#include "platform/sound_player.h"
#include "platform/spoken_text.h"
#include "platform/style_conversion.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <deque>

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

QString keptTalkLine(const QString& line)
{
    if (line.size() <= kTalkLineChars)
        return line;
    return line.left(kTalkLineChars) + QString::fromUtf16(kTalkCutMark);
}

void appendStyled(QTextDocument& document, const QString& line, const QTextCharFormat& format)
{
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    // One edit, so the pane lays the new line out once.
    end.beginEditBlock();
    insertLine(end, line, format);
    end.endEditBlock();
}

void insertLine(QTextCursor& end, const QString& line, const QTextCharFormat& format)
{
    // Every line is a block of its own; the first goes into the document's empty block.
    if (!end.document()->isEmpty())
        end.insertBlock(QTextBlockFormat(), format);
    // A control character from the server would cut what a screen reader reads.
    end.insertText(visibleText(line, KeptBreaks::Tabs), format);
}

namespace {

// Drops everything before the position, which begins a block.
void dropBefore(QTextDocument& document, int position)
{
    if (position <= 0)
        return;
    // Selected by position: a cursor moved block by block would lay out every block it
    // passes.
    QTextCursor start(&document);
    start.setPosition(position, QTextCursor::KeepAnchor);
    start.removeSelectedText();
}

} // namespace

void keepLastLines(QTextDocument& document, int keep)
{
    const int extra = document.blockCount() - keep;
    if (extra > 0)
        dropBefore(document, document.findBlockByNumber(extra).position());
}

void capScrollback(QTextDocument& document)
{
    // A pane lays out again what follows a removed line, so old lines go in bundles of
    // a tenth of the scrollback, never one at a time.
    int dropTo = 0;
    if (document.blockCount() > kTalkScrollback + kTalkScrollback / 10)
        dropTo = document.findBlockByNumber(document.blockCount() - kTalkScrollback).position();
    if (document.characterCount() > kTalkPaneChars + kTalkPaneChars / 10) {
        // From the first line that begins within the last kTalkPaneChars characters.
        const int from = document.characterCount() - kTalkPaneChars;
        QTextBlock block = document.findBlock(from);
        if (block.position() < from && block.next().isValid())
            block = block.next();
        dropTo = std::max(dropTo, block.position());
    }
    dropBefore(document, dropTo);
}

void makeTalkPane(QPlainTextEdit& pane, qint32 background)
{
    makeReadablePane(pane);
    pane.setUndoRedoEnabled(false);
    setTalkPaneBackground(pane, background);
}

void setTalkPaneBackground(QPlainTextEdit& pane, qint32 background)
{
    // The styles' default colours are light, for the black the settings start with.
    QPalette palette = pane.palette();
    palette.setColor(QPalette::Base, colourOf(background));
    palette.setColor(QPalette::Text, Qt::white);
    pane.setPalette(palette);
}

qint32 TalkStyle::kibitzBackground() const
{
    return kibitzBackColour(settings_);
}

qint32 TalkStyle::shoutBackground() const
{
    return settings_.prfFontShoutsBackcolor;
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

namespace {

// The lines a pane has been given in this turn of the event loop, written into it in
// one edit once the turn is over: a pane lays out a burst of lines once, and scrolls
// once, instead of once a line.
class PendingTalk : public QObject {
    Q_OBJECT
public:
    explicit PendingTalk(QPlainTextEdit& pane) : QObject(&pane), pane_(pane) {}

    // A child of its pane, found by its type: a pane has at most one.
    static PendingTalk* of(QPlainTextEdit& pane)
    {
        return pane.findChild<PendingTalk*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void add(const QString& line, const QTextCharFormat& format)
    {
        if (lines_.empty())
            QTimer::singleShot(0, this, [this] { flush(); });
        lines_.push_back({line, format});
        chars_ += line.size();
        // Lines the pane would drop as soon as it is written are not held meanwhile.
        while (lines_.size() > std::size_t(kTalkScrollback) || chars_ - lines_.front().text.size() >= kTalkPaneChars) {
            chars_ -= lines_.front().text.size();
            lines_.pop_front();
        }
    }

    void flush()
    {
        if (lines_.empty())
            return;
        const std::deque<Line> lines = std::move(lines_);
        lines_.clear();
        chars_ = 0;
        QTextDocument& document = *pane_.document();
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        end.beginEditBlock();
        for (const Line& line : lines)
            insertLine(end, line.text, line.format);
        end.endEditBlock();
        capScrollback(document);
        // The caret at the end shows the new last line.
        pane_.moveCursor(QTextCursor::End);
    }

private:
    struct Line {
        QString text;
        QTextCharFormat format;
    };
    QPlainTextEdit& pane_;
    std::deque<Line> lines_;
    qsizetype chars_ = 0;
};

} // namespace

void flushTalk(QPlainTextEdit& pane)
{
    if (PendingTalk* pending = PendingTalk::of(pane))
        pending->flush();
}

void TalkStyle::append(QPlainTextEdit& pane, const QString& line, TextStyleId id)
{
    PendingTalk* pending = PendingTalk::of(pane);
    if (!pending)
        pending = new PendingTalk(pane);
    pending->add(keptTalkLine(line), format(id));
}

void TalkStyle::kibitzSound()
{
    if (!settings_.prfDisableSounds && settings_.prfSKibitz)
        sound_.playWav(QStringLiteral("kibitz"));
}

#include "styled_append.moc"
