#pragma once
// Turns the text chunks of the server connection into whole lines, in the server's
// order, each handed once to the line dispatcher.
//
// A chunk may end inside a line. That unterminated tail is kept and joined with the
// next chunk until the line's end arrives, however long the link pauses inside it, so
// no line is split in two or glued to another. The server's prompts ("login: " and
// the like) come without a line end and wait for an answer; a tail that is such a
// prompt is handed on at once. When the connection ends, the tail is its last text and
// goes on as a line.
//
// A line is never longer than kMaxLineLength characters: a server that keeps sending
// without a line end gets its text handed on cut there, the rest of that line dropped
// with one report in the server pane, so the held tail stays small and every chunk is
// scanned once.
//
// Handing on a line can wait with events processed (the who queries below, and the
// dispatcher's own waits); chunks that arrive meanwhile are queued and cut once the
// current chunk is done, and the end of the connection is handled after them.
//
// A burst is handed on in turns: once a turn has handed on kTurnLines lines and taken
// kTurnMs, the cutter returns to the event loop and goes on in the next turn, so the
// window answers and paints while thousands of lines pour in. Text that arrives while
// turns are still due is queued behind them; nothing is lost or reordered. While turns
// are due, and while the reader holds more text, the lobby's player views stay held, so
// a who flood reaches the grids as one change (or a few), not one a turn.
//
// The server at times leaves out the line end after a board line, so the next line
// runs straight into it; the two are handed on as two lines.
//
// While a line is handed on, the session's flags say whether text of later lines has
// already arrived, so a pause that paces the board can be left out when the client is
// behind the server.
//
// After the first who list of the run (a line "6") the who queries go out once.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class EventDelay;
class LineInput;
class Lobby;
class ServerLink;
class ServerPaneUi;
struct SessionFlags;

class LineCutter {
public:
    static constexpr qsizetype kMaxLineLength = 64 * 1024;
    // A turn hands on at least this many lines, and more until it has taken kTurnMs.
    static constexpr int kTurnLines = 64;
    static constexpr int kTurnMs = 8;

    // turnDone: runs after each turn that the event loop started, so a reader that
    // waits while much text is still to be cut reads on. moreToRead: whether the reader
    // holds received text it has not handed over yet; the player views stay held until
    // the cutter has caught up with all of it.
    LineCutter(LineInput& dispatcher, ServerLink& server, EventDelay& delay, Lobby& lobby, ServerPaneUi& terminal,
               SessionFlags& flags, std::function<void()> turnDone = {}, std::function<bool()> moreToRead = {});
    ~LineCutter();
    LineCutter(const LineCutter&) = delete;
    LineCutter& operator=(const LineCutter&) = delete;

    // One chunk as the connection delivered it.
    void processFibsString(const QString& chunk);
    // A new connection: nothing of the old one is carried over.
    void clear();

    // The connection ended: once every chunk before the end is cut, the held tail goes
    // to the dispatcher as a line, then afterwards runs (at once when nothing is being
    // cut). A new connection drops what was still to follow the end of the old one.
    void connectionEnded(std::function<void()> afterwards = {});

    const QString& heldTail() const { return tail_; }
    // The characters received and not cut yet (the held tail aside).
    qsizetype backlog() const { return backlog_; }
    // Nothing waits to be cut and no turn is due.
    bool idle() const { return backlog_ == 0 && !busy_ && !turn_.isActive() && !endPending_; }

    static bool isPrompt(const QString& tail);

private:
    void run();
    // Cuts the text waiting up to its next line end and hands that line on.
    void cutNext();
    void holdViews(bool held);
    void holdPiece(QStringView piece);
    void dispatch(const QString& text);
    void dispatchLine(const QString& line);
    void sendWhoQueries();

    LineInput& dispatcher_;
    ServerLink& server_;
    EventDelay& delay_;
    Lobby& lobby_;
    ServerPaneUi& terminal_;
    SessionFlags& flags_;

    std::function<void()> turnDone_;
    std::function<bool()> moreToRead_;

    QString tail_;
    // The held line passed the cap: what follows up to its line end is dropped.
    bool dropping_ = false;
    // The chunk being cut, from at_ on, and the chunks after it.
    QString chunk_;
    qsizetype at_ = 0;
    QStringList queue_;
    qsizetype backlog_ = 0;
    bool busy_ = false;
    // The next turn of a burst.
    QTimer turn_;
    bool viewsHeld_ = false;
    // The connection ended while a chunk was being cut: the tail goes on after it.
    bool endPending_ = false;
    std::function<void()> afterEnd_;
    // Counts clear(); a chunk being cut stops when a new connection began meanwhile.
    quint64 generation_ = 0;
};
