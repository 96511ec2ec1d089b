#include "session/line_cutter.h"

#include "platform/tcp_socket.h"
#include "session/event_delay.h"
#include "session/line_input.h"
#include "session/line_seams.h"
#include "session/session_flags.h"
#include "session/session_ui.h"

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

// Cleared on every path out, so a chunk that arrives after the current one is cut
// again directly.
class BusyGuard {
public:
    explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyGuard() { busy_ = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& busy_;
};
} // namespace

LineCutter::LineCutter(LineInput& dispatcher, LineSender& sender, EventDelay& delay, PlayerListSink& players,
                       SessionUi& ui, SessionFlags& flags, QObject* parent)
    : QObject(parent)
    , dispatcher_(dispatcher)
    , sender_(sender)
    , delay_(delay)
    , players_(players)
    , ui_(ui)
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
    queue_.clear();
}

void LineCutter::run(bool flushTail)
{
    BusyGuard guard(busy_);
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
    const quint64 generation = generation_;
    const QString text = std::exchange(tail_, QString()) + chunk;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        if (i > start) {
            dispatch(text.mid(start, i - start));
            if (generation != generation_)
                return;
        }
        start = i + 1;
    }
    tail_ = text.mid(start);
    if (isPrompt(tail_)) {
        const QString prompt = std::exchange(tail_, QString());
        dispatch(prompt);
    }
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
    sender_.sendLineUnchecked(QLatin1String(kWhoAll));
    sender_.sendLineUnchecked(QLatin1String(kWhoReady));
    delay_.delayMs(kWhoQueryWaitMs);
    sender_.sendLineUnchecked(QLatin1String(kWhoPlaying));
    delay_.delayMs(kWhoQueryWaitMs);
    players_.firstWhoListLoaded();
    ui_.showPlayerLists(true);
}
