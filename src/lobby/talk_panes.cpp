#include "lobby/talk_panes.h"
#include "base/split_string.h"
#include "game/board_ui.h"
#include "game/captions.h"
#include "lobby/talk_text.h"
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

TextStyleId shoutStyle(int n)
{
    return TextStyleId(int(TextStyleId::Shout1) + n - 1);
}

} // namespace

TalkPanes::TalkPanes(TalkStyle& style, const GameState& game, LobbyLists& lists, QPlainTextEdit& kibitz,
                     QPlainTextEdit& shouts)
    : style_(style), game_(game), shouters_(lists), kibitz_(kibitz), shouts_(shouts)
{
    makeTalkPane(kibitz_);
    makeTalkPane(shouts_);
    capScrollback(copy_);
    copy_.setUndoRedoEnabled(false);
}

TalkPanes::~TalkPanes()
{
    // The full-screen pane outlives the copy: it gets an empty document of its own.
    if (copyPane_)
        copyPane_->setDocument(new QTextDocument(copyPane_));
}

void TalkPanes::showKibitz(const QString& text)
{
    const QString first = firstTalkWord(text);
    if (first.isEmpty() || namesGammonBot(first))
        return;
    const TextStyleId id = first == captionOf(game_, BoardUi::Label::Player1) ? TextStyleId::KibitzYou
        : first == captionOf(game_, BoardUi::Label::Player2)                  ? TextStyleId::KibitzOpponent
                                                                              : TextStyleId::KibitzWatcher;
    style_.append(kibitz_, text, id);
    appendStyled(copy_, text, style_.format(id));
    if (copyPane_)
        copyPane_->moveCursor(QTextCursor::End);
    style_.kibitzSound();
}

void TalkPanes::showShout(const QString& text)
{
    const QStringList words = splitString(text, u">\r\n ");
    if (words.size() < 3)
        return;
    style_.append(shouts_, text, shoutStyle(shouters_.styleOf(words.front())));
}

void TalkPanes::clearShouts()
{
    shouts_.clear();
}

void TalkPanes::showCopyIn(QTextEdit& pane)
{
    pane.setReadOnly(true);
    pane.setDocument(&copy_);
    pane.moveCursor(QTextCursor::End);
    copyPane_ = &pane;
}
