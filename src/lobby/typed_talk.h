#pragma once
// The two typing boxes of the main window. The typing box of the right-hand panel sends
// a shout or, with "Server" chosen, the typed text as a server command; the kibitz box
// under the kibitz pane sends a kibitz or a whisper. Enter sends (while connected) and
// empties the box; whatever was typed or pasted goes out as exactly one line. While no
// server is connected a "Server" line goes to the offline game, and anything else the
// server pane says was not sent. A press
// on the kibitz box with Shift held pops up the canned kibitz lines.
//
// A line the program puts into the typing box (the popup's "message", a canned server
// line or shout) goes out as the kind of line it is: the box's choice turns to it,
// and after the send comes back to what the user had chosen. So a private message
// begun from the popup is never shouted to everyone.
#include <QObject>
#include <QPoint>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ServerLink;
class ServerPaneUi;

// What a line put into the typing box is.
enum class TypedLine { Shout, ServerCommand };

struct TypedParts {
    ServerLink& server;
    ServerPaneUi& terminal;   // says when a line goes nowhere
    // The server pane shows its last line (the "Server" choice).
    std::function<void()> scrollServerPaneToEnd;
    // A "Server" line typed: the game plays the player's own commands (offline every
    // line, saying why one went nowhere; online his move in his turn, as the board
    // enters it). False: the line is not the game's.
    std::function<bool(const QString& line)> gameCommand;
};

class TypedTalk : public QObject {
    Q_OBJECT
public:
    // The typing box, its choices and ">>" fill typingFrame; the kibitz box goes
    // across the first line of kibitzRow, whose layout is a grid, and its choices to the
    // first two columns of the second line.
    TypedTalk(TypedParts parts, QWidget& typingFrame, QWidget& kibitzRow);

    // The text in the typing box, which takes the focus, for the user to finish; Enter
    // sends it as the kind of line it is, whatever the choice was.
    void putInTypingBox(const QString& text, TypedLine kind);

    QPlainTextEdit* txtType() const { return txtType_; }
    QLineEdit* txtkibitz() const { return txtkibitz_; }
    QRadioButton* opShouts() const { return opShouts_; }
    QRadioButton* opTerminal() const { return opTerminal_; }
    QRadioButton* opKibitz() const { return opKibitz_; }
    QRadioButton* opWhisper() const { return opWhisper_; }
    QPushButton* cmdShoutsSend() const { return cmdShoutsSend_; }

    // Enter in either box.
    void sendTyped();
    void sendKibitz();

signals:
    // A Shift-press on the kibitz box asks for the canned kibitz lines there.
    void kibitzMenuWanted(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Told in the server pane: a line that was typed went to no server.
    void notSent(const QString& what, const QString& typed);

    TypedParts parts_;
    QPlainTextEdit* txtType_;
    QRadioButton* opShouts_;
    QRadioButton* opTerminal_;
    QPushButton* cmdShoutsSend_;
    QLineEdit* txtkibitz_;
    QRadioButton* opKibitz_;
    QRadioButton* opWhisper_;
    // The user's own choice, while a line put into the box has turned it; null when
    // the choice is the user's.
    QRadioButton* userChoice_ = nullptr;
};
