#include "session/line_cutter.h"

#include "base/server_link.h"
#include "session/event_delay.h"
#include "session/line_input.h"
#include "session/lobby.h"
#include "session/server_line.h"
#include "session/session_flags.h"
#include "base/server_pane_ui.h"
#include "game/board_line.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <utility>

namespace {
// What the server sends without a line end and then waits for an answer: the login
// prompt and the prompts of the sign-up conversation.
constexpr std::array<const char*, 5> kPrompts = {
    "login: ",
    "password: ",
    "> ",
    "Please give your password: ",
    "Please retype your password: ",
};

// Holds the lobby's player views while chunks are cut, on every path out.
class PlayerViewsHeld {
public:
    explicit PlayerViewsHeld(Lobby& lobby) : lobby_(lobby) { lobby_.holdPlayerViews(true); }
    ~PlayerViewsHeld() { lobby_.holdPlayerViews(false); }
    PlayerViewsHeld(const PlayerViewsHeld&) = delete;
    PlayerViewsHeld& operator=(const PlayerViewsHeld&) = delete;

private:
    Lobby& lobby_;
};

constexpr char kEndOfWhoList[] = "6";
constexpr char kWhoAll[] = "who ";
constexpr char kWhoReady[] = "who ready";
constexpr char kWhoPlaying[] = "who playing";
constexpr int kWhoQueryWaitMs = 1200;
constexpr char kLineTooLong[] =
    "A line from the server was longer than 65536 characters; it was cut there and the rest of it dropped.";

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The server at times runs the next line straight into a board line, without a line
// end: "board:...:0:0:05 alice - - 0 0 1439.79 ..." or "board:...:0:0:1Some text". The
// board's last field, the count of instant redoubles allowed, is 0 but in unlimited
// matches and a small count there, and the server writes its numbers without leading
// zeros. So a board line that goes on after its 53rd field, or whose 53rd field has a
// leading zero, ends after that field's first digit: "05 alice ..." is 0 and a who
// line, "1Some text" is 1 and text. A last field that ends the line as a plain number
// ("12") is the board's. Gives the length of the board's part, or 0 for a whole board
// line (or one too short to be one, or no board line). Fields are counted as the board
// line reader counts them: cut at blank, colon and comma, empty pieces dropped.
qsizetype runInBoardLength(QStringView line)
{
    // Most lines are told by their first character.
    if (line.isEmpty() || line.front() != QLatin1Char('b') || !line.startsWith(u"board:"))
        return 0;
    // Every board line passes here, so the fields are counted in one tight pass: a field
    // begins where a separator is followed by another character.
    const qsizetype n = line.size();
    qsizetype at = 0;
    int fields = 0;
    bool afterSeparator = true;
    for (; at < n; ++at) {
        const bool separator = isTokenSeparator(line[at]);
        fields += afterSeparator && !separator;
        if (fields == BoardLine::FieldCount)
            break;
        afterSeparator = separator;
    }
    if (at == n)
        return 0;
    const qsizetype sign = line[at] == QLatin1Char('-') ? 1 : 0;
    const qsizetype firstDigit = at + sign;
    if (firstDigit >= n || !isDigit(line[firstDigit]))
        return 0;
    qsizetype end = firstDigit;
    while (end < n && isDigit(line[end]))
        ++end;
    const bool plainNumber = line[firstDigit] != QLatin1Char('0') || end == firstDigit + 1;
    const bool endsThere = plainNumber && std::all_of(line.begin() + end, line.end(), isTokenSeparator);
    return endsThere ? 0 : firstDigit + 1;
}

} // namespace

LineCutter::LineCutter(LineInput& dispatcher, ServerLink& server, EventDelay& delay, Lobby& lobby,
                       ServerPaneUi& terminal, SessionFlags& flags, std::function<void()> turnDone,
                       std::function<bool()> moreToRead)
    : dispatcher_(dispatcher)
    , server_(server)
    , delay_(delay)
    , lobby_(lobby)
    , terminal_(terminal)
    , flags_(flags)
    , turnDone_(std::move(turnDone))
    , moreToRead_(std::move(moreToRead))
{
    turn_.setSingleShot(true);
    turn_.setInterval(0);
    QObject::connect(&turn_, &QTimer::timeout, [this] {
        run();
        if (turnDone_)
            turnDone_();
    });
}

LineCutter::~LineCutter()
{
    // A burst still to be cut is dropped with its turns (the timer goes with us).
    holdViews(false);
}

bool LineCutter::isPrompt(const QString& tail)
{
    for (const char* prompt : kPrompts) {
        if (tail == QLatin1String(prompt))
            return true;
    }
    return false;
}

void LineCutter::processFibsString(const QString& chunk)
{
    if (chunk.isEmpty())
        return;
    queue_.append(chunk);
    backlog_ += chunk.size();
    // It arrived while a line is handled: that line has text behind it now.
    flags_.laterLinesWaiting = busy_;
    // Behind the turns still due, if any: they cut it in its order.
    if (!busy_ && !turn_.isActive())
        run();
}

void LineCutter::connectionEnded(std::function<void()> afterwards)
{
    endPending_ = true;
    afterEnd_ = std::move(afterwards);
    // While a chunk is being cut, the cutting loop hands the tail on when it is done.
    if (!busy_ && !turn_.isActive())
        run();
}

void LineCutter::clear()
{
    ++generation_;
    endPending_ = false;
    afterEnd_ = nullptr;
    tail_.clear();
    dropping_ = false;
    chunk_.clear();
    at_ = 0;
    queue_.clear();
    backlog_ = 0;
    turn_.stop();
    // Outside a turn the burst's hold ends here; inside one, when the turn returns.
    if (!busy_)
        holdViews(false);
}

void LineCutter::holdViews(bool held)
{
    if (viewsHeld_ == held)
        return;
    viewsHeld_ = held;
    lobby_.holdPlayerViews(held);
}

void LineCutter::run()
{
    // A wait inside a line let the event loop start a turn: the turn that waits goes on
    // after it.
    if (busy_)
        return;
    std::function<void()> afterEnd;
    {
        // Cleared on every path out, so a chunk that arrives after the current one is
        // cut again directly.
        const QScopedValueRollback busy(busy_, true);
        // The player grids follow the burst's who lines once, after them.
        holdViews(true);
        QElapsedTimer took;
        took.start();
        for (int lines = 0; backlog_ > 0; ++lines) {
            if (lines >= kTurnLines && took.elapsed() >= kTurnMs) {
                turn_.start();
                break;
            }
            cutNext();
        }
        // The connection's last text, after every chunk that came before its end.
        if (backlog_ == 0 && std::exchange(endPending_, false)) {
            flags_.laterLinesWaiting = false;
            if (!tail_.isEmpty())
                dispatch(std::exchange(tail_, QString()));
            afterEnd = std::exchange(afterEnd_, nullptr);
        }
    }
    flags_.laterLinesWaiting = false;
    if (turn_.isActive())
        return;
    // The reader's next slice continues the burst.
    if (!moreToRead_ || !moreToRead_() || afterEnd)
        holdViews(false);
    // Outside the cutting, so what it does may meet a new connection's text.
    if (afterEnd)
        afterEnd();
}

void LineCutter::cutNext()
{
    if (at_ >= chunk_.size()) {
        chunk_ = queue_.takeFirst();
        at_ = 0;
    }
    // Our own handle on the text: a new connection begun inside a line drops chunk_.
    const QString chunk = chunk_;
    const QStringView text(chunk);
    const quint64 generation = generation_;
    // Only the new text is scanned; the held tail is known to hold no line end.
    qsizetype end = at_;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    const qsizetype from = at_;
    if (end == text.size()) {
        backlog_ -= end - from;
        chunk_.clear();
        at_ = 0;
        holdPiece(text.mid(from));
        if (generation != generation_)
            return;
        if (isPrompt(tail_)) {
            const QString prompt = std::exchange(tail_, QString());
            flags_.laterLinesWaiting = backlog_ > 0;
            dispatch(prompt);
        }
        return;
    }
    // Only the line ends after this one are passed over, once each: the lines
    // themselves are scanned by this loop alone.
    qsizetype next = end + 1;
    while (next < text.size() && (text[next] == QLatin1Char('\r') || text[next] == QLatin1Char('\n')))
        ++next;
    backlog_ -= next - from;
    at_ = next;
    if (next == text.size()) {
        chunk_.clear();
        at_ = 0;
    }
    holdPiece(text.mid(from, end - from));
    if (generation != generation_)
        return;
    if (std::exchange(dropping_, false) || tail_.isEmpty())
        return;
    flags_.laterLinesWaiting = backlog_ > 0;
    dispatch(std::exchange(tail_, QString()));
}

void LineCutter::holdPiece(QStringView piece)
{
    if (dropping_ || piece.isEmpty())
        return;
    const qsizetype room = kMaxLineLength - tail_.size();
    if (piece.size() <= room) {
        tail_ += piece;
        return;
    }
    tail_ += piece.left(room);
    dropping_ = true;
    dispatch(std::exchange(tail_, QString()));
    terminal_.showTerminal(QLatin1String(kLineTooLong));
}

void LineCutter::dispatch(const QString& text)
{
    qsizetype board = runInBoardLength(text);
    if (board == 0) {
        dispatchLine(text);
        return;
    }
    // A board line with another run into it: each is a line of its own, in order.
    QString line = text;
    const quint64 generation = generation_;
    const bool laterLines = flags_.laterLinesWaiting;
    for (; board > 0; board = runInBoardLength(line)) {
        flags_.laterLinesWaiting = true;
        dispatchLine(line.left(board));
        if (generation != generation_)
            return;
        line.remove(0, board);
    }
    flags_.laterLinesWaiting = laterLines || backlog_ > 0;
    dispatchLine(line);
}

void LineCutter::dispatchLine(const QString& line)
{
    dispatcher_.splitFibString(line);
    if (!flags_.whoQueriesSent && line == QLatin1String(kEndOfWhoList))
        sendWhoQueries();
}

void LineCutter::sendWhoQueries()
{
    flags_.whoQueriesSent = true;
    server_.sendLineUnchecked(QLatin1String(kWhoAll));
    server_.sendLineUnchecked(QLatin1String(kWhoReady));
    delay_.delayMs(kWhoQueryWaitMs);
    server_.sendLineUnchecked(QLatin1String(kWhoPlaying));
    delay_.delayMs(kWhoQueryWaitMs);
    lobby_.firstWhoListLoaded();
    lobby_.showPlayerLists(true);
}
