#include "lobby/talk_panes.h"
#include "platform/spoken_text.h"
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace {

TextStyleId shoutStyle(int n)
{
    return TextStyleId(int(TextStyleId::Shout1) + n - 1);
}

} // namespace

TalkPanes::TalkPanes(TalkStyle& style, KnownPlayers& lists, QPlainTextEdit& kibitz, QPlainTextEdit& shouts)
    : style_(style), shouters_(lists), kibitz_(kibitz), shouts_(shouts)
{
    makeTalkPane(kibitz_, style_.kibitzBackground());
    makeTalkPane(shouts_, style_.shoutBackground());
    copy_.setUndoRedoEnabled(false);
}

TalkPanes::~TalkPanes()
{
    // The full-screen pane outlives the copy: it gets an empty document of its own.
    if (copyPane_)
        copyPane_->setDocument(new QTextDocument(copyPane_));
}

void TalkPanes::applyBackgrounds()
{
    setTalkPaneBackground(kibitz_, style_.kibitzBackground());
    setTalkPaneBackground(shouts_, style_.shoutBackground());
}

void TalkPanes::showKibitz(const QString& text, TextStyleId id)
{
    style_.append(kibitz_, text, id);
    const CopyLine line{keptTalkLine(text), id};
    copyLines_.push_back(line);
    copyChars_ += line.text.size();
    // As the pane keeps them: the last kTalkScrollback lines, and no more characters
    // than a pane keeps.
    while (copyLines_.size() > std::size_t(kTalkScrollback) || copyChars_ > kTalkPaneChars) {
        copyChars_ -= copyLines_.front().text.size();
        copyLines_.pop_front();
    }
    if (copyPane_ && copyPane_->isVisible() && !copyBehind_) {
        appendToCopy(line);
        copyPane_->moveCursor(QTextCursor::End);
    } else {
        copyBehind_ = true;
    }
    style_.kibitzSound();
}

void TalkPanes::appendToCopy(const CopyLine& line)
{
    appendStyled(copy_, line.text, style_.format(line.style));
    capScrollback(copy_);
}

void TalkPanes::writeCopy()
{
    if (!copyBehind_)
        return;
    copyBehind_ = false;
    copy_.clear();
    QTextCursor all(&copy_);
    all.beginEditBlock();
    for (const CopyLine& line : copyLines_)
        insertLine(all, line.text, style_.format(line.style));
    all.endEditBlock();
}

const QTextDocument& TalkPanes::kibitzCopy()
{
    writeCopy();
    return copy_;
}

bool TalkPanes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == copyPane_ && event->type() == QEvent::Show && copyBehind_) {
        writeCopy();
        copyPane_->moveCursor(QTextCursor::End);
    }
    return QObject::eventFilter(watched, event);
}

void TalkPanes::showShout(const TalkLine& shout, const QString& text)
{
    // Blanks, line ends and the quoting ">" make no word.
    const QString words = shout.text.value_or(QString());
    const bool hasWord = std::any_of(words.cbegin(), words.cend(), [](QChar c) {
        return c != u'>' && c != u'\r' && c != u'\n' && c != u' ';
    });
    if (shout.speaker.isEmpty() || !hasWord)
        return;
    style_.append(shouts_, text, shoutStyle(shouters_.styleOf(shout.speaker)));
}

void TalkPanes::clearShouts()
{
    // The shouts of this turn go too.
    flushTalk(shouts_);
    shouts_.clear();
}

void TalkPanes::clearKibitz()
{
    // The lines of this turn that came before the new match belong to the old one:
    // written first, they go with the rest; lines after it come after the clearing.
    flushTalk(kibitz_);
    kibitz_.clear();
}

void TalkPanes::showCopyIn(QTextEdit& pane)
{
    makeReadablePane(pane);
    pane.setDocument(&copy_);
    copyPane_ = &pane;
    pane.installEventFilter(this);
    if (pane.isVisible())
        writeCopy();
    pane.moveCursor(QTextCursor::End);
}
