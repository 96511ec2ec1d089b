#pragma once
// A private chat window: the conversation of the user with one other player. Its
// history shows both sides' lines (the user's own, which the server echoes, in the
// user's kibitz style, the partner's in the opponent's), and Enter in its input box
// sends the typed text as one "tell" line to the partner. A window opened for
// "Shouts.." sends shouts instead, whatever its caption reads later. It is a normal
// window: it opens beside the main window, never over its menus and names, and shows
// without taking the focus from the board.
#include "base/text_styles.h"
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class Reporter;
class ServerLink;
class TalkStyle;
struct Settings;

inline constexpr char kShoutsWindowCaption[] = "Shouts..";

struct ChatParts {
    ServerLink& server;
    Reporter& reporter;
    TalkStyle& style;
    Settings& settings;       // where a closed window leaves its size and place (twips)
    const QWidget& beside;    // the main window, which a new chat window opens beside
    int twipsPerPixel = 15;
};

// Where a window of this size opens beside the main window's frame on the screen: to
// its right where there is room, else to its left, else over its right edge; the
// k-th open window a step lower than the one before, so none hides another.
QPoint besideMainWindow(const QRect& mainFrame, const QSize& size, const QRect& screen, int openBefore);

class ChatWindow : public QWidget {
    Q_OBJECT
public:
    ChatWindow(ChatParts parts, const QString& partner);

    // The partner: the name the window sends its lines to and its caption.
    const QString& chatWith() const { return chatWith_; }
    bool sendsShouts() const { return sendsShouts_; }
    // One line into the history, in the style.
    void showChat(const QString& text, TextStyleId style);

    QPlainTextEdit* history() const { return history_; }
    QPlainTextEdit* input() const { return input_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void send();

    ChatParts parts_;
    QString chatWith_;
    bool sendsShouts_;        // the "Shouts.." window: its lines go to everyone
    QPlainTextEdit* history_;
    QPlainTextEdit* input_;
};
