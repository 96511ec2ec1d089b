#pragma once
// The kibitz pane and the shout pane of the main window, and the kibitz pane's copy in
// the full-screen window, which takes every kibitz line also while that window is
// hidden or not made yet.
//
// A kibitz line takes its speaker's style: the first player's (the user's, or the
// first player's while watching) when its first word is the first player's name, the
// second player's when it is his, else the watchers'. A shout takes its shouter's
// style of six.
#include "lobby/shout_styles.h"
#include "lobby/styled_append.h"
#include <QPointer>
#include <QTextDocument>

class QPlainTextEdit;
class QTextEdit;
struct GameState;

class TalkPanes {
public:
    TalkPanes(TalkStyle& style, const GameState& game, LobbyLists& lists, QPlainTextEdit& kibitz,
              QPlainTextEdit& shouts);
    ~TalkPanes();
    TalkPanes(const TalkPanes&) = delete;
    TalkPanes& operator=(const TalkPanes&) = delete;

    // A kibitz, whisper, stored message or watcher notice; nothing for an empty text or a
    // line of a GammonBot_.
    void showKibitz(const QString& text);
    // A shout; nothing for a text of fewer than three words.
    void showShout(const QString& text);
    // The offline state: the shout pane is emptied; the shouters keep their styles.
    void clearShouts();

    // The full-screen window's pane shows the copy from now on.
    void showCopyIn(QTextEdit& pane);
    const QTextDocument& kibitzCopy() const { return copy_; }

private:
    TalkStyle& style_;
    const GameState& game_;
    ShoutStyles shouters_;
    QPlainTextEdit& kibitz_;
    QPlainTextEdit& shouts_;
    QTextDocument copy_;
    QPointer<QTextEdit> copyPane_;
};
