#include "session/line_cutter.h"

#include "base/server_link.h"
#include "session/event_delay.h"
#include "session/line_input.h"
#include "session/line_seams.h"
#include "session/session_flags.h"
#include "session/session_ui.h"
#include "base/terminal_sink.h"

#include <QScopedValueRollback>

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

constexpr char kEndOfWhoList[] = "6";
constexpr char kWhoAll[] = "who ";
constexpr char kWhoReady[] = "who ready";
constexpr char kWhoPlaying[] = "who playing";
constexpr int kWhoQueryWaitMs = 1200;
constexpr char kLineTooLong[] =
    "A line from the server was longer than 65536 characters; it was cut there and the rest of it dropped.";

} // namespace

LineCutter::LineCutter(LineInput& dispatcher, ServerLink& server, EventDelay& delay, PlayerListSink& players,
                       SessionUi& ui, TerminalSink& terminal, SessionFlags& flags, QObject* parent)
    : QObject(parent)
    , dispatcher_(dispatcher)
    , server_(server)
    , delay_(delay)
    , players_(players)
    , ui_(ui)
    , terminal_(terminal)
    , flags_(flags)
{
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(kQuietMs);
    connect(&quietTimer_, &QTimer::timeout, this, &LineCutter::quietTimeElapsed);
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
    queue_.append(chunk);
    if (!busy_)
        run(false);
}

void LineCutter::quietTimeElapsed()
{
    if (!busy_ && !tail_.isEmpty())
        run(true);
}

void LineCutter::clear()
{
    ++generation_;
    quietTimer_.stop();
    tail_.clear();
    dropping_ = false;
    queue_.clear();
}

void LineCutter::run(bool flushTail)
{
    // Cleared on every path out, so a chunk that arrives after the current one is cut
    // again directly.
    const QScopedValueRollback busy(busy_, true);
    quietTimer_.stop();
    if (flushTail) {
        const QString line = std::exchange(tail_, QString());
        dispatch(line);
    }
    while (!queue_.isEmpty())
        cutChunk(queue_.takeFirst());
    if (!tail_.isEmpty())
        quietTimer_.start();
}

void LineCutter::cutChunk(const QString& chunk)
{
    // Only the new text is scanned; the held tail is known to hold no line end.
    const quint64 generation = generation_;
    const QStringView text(chunk);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        holdPiece(text.mid(start, i - start));
        if (generation != generation_)
            return;
        start = i + 1;
        if (std::exchange(dropping_, false) || tail_.isEmpty())
            continue;
        dispatch(std::exchange(tail_, QString()));
        if (generation != generation_)
            return;
    }
    holdPiece(text.mid(start));
    if (generation != generation_)
        return;
    if (isPrompt(tail_)) {
        const QString prompt = std::exchange(tail_, QString());
        dispatch(prompt);
    }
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

void LineCutter::dispatch(const QString& line)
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
    players_.firstWhoListLoaded();
    ui_.showPlayerLists(true);
}
