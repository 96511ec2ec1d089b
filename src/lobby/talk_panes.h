#pragma once
// The kibitz pane and the shout pane of the main window, and the kibitz pane's copy in
// the full-screen window, which takes every kibitz line also while that window is
// hidden or not made yet: its lines are kept (as many and as long as a pane keeps) and
// written into the copy whenever it is shown, so a hidden copy costs nothing to keep.
// A shout takes its shouter's style of six.
#include "lobby/shout_styles.h"
#include "lobby/styled_append.h"
#include "session/server_messages.h"
#include <QObject>
#include <QPointer>
#include <QTextDocument>
#include <deque>

class QPlainTextEdit;
class QTextEdit;

class TalkPanes : public QObject {
public:
    TalkPanes(TalkStyle& style, KnownPlayers& lists, QPlainTextEdit& kibitz, QPlainTextEdit& shouts);
    ~TalkPanes();
    TalkPanes(const TalkPanes&) = delete;
    TalkPanes& operator=(const TalkPanes&) = delete;

    // A kibitz, whisper, stored message or watcher notice in the style.
    void showKibitz(const QString& text, TextStyleId style);
    // A shout shown as text, in its shouter's style; nothing for a shout without a word.
    void showShout(const TalkLine& shout, const QString& text);
    // The offline state: the shout pane is emptied; the shouters keep their styles.
    void clearShouts();
    // A new match of the user: the main kibitz pane is emptied; the full-screen copy
    // keeps every line.
    void clearKibitz();

    // The panes take the backgrounds the preferences chose.
    void applyBackgrounds();

    // The full-screen window's pane shows the copy from now on.
    void showCopyIn(QTextEdit& pane);
    // The copy, up to date.
    const QTextDocument& kibitzCopy();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CopyLine {
        QString text;
        TextStyleId style;
    };
    void appendToCopy(const CopyLine& line);
    void writeCopy();

    TalkStyle& style_;
    ShoutStyles shouters_;
    QPlainTextEdit& kibitz_;
    QPlainTextEdit& shouts_;
    std::deque<CopyLine> copyLines_;   // the copy's last kTalkScrollback lines, as kept
    qsizetype copyChars_ = 0;          // their characters
    bool copyBehind_ = false;          // lines came while the copy was not shown
    QTextDocument copy_;
    QPointer<QTextEdit> copyPane_;
};
