#include "lobby/watch_timer.h"
#include "base/server_link.h"
#include "game/game_state.h"
#include <QTimer>

namespace {
const QString kWhois = QStringLiteral("whois ");
constexpr int kTicksPerWhois = 3;
} // namespace

WatchTimer::WatchTimer(ServerLink& server, const MatchFlags& game, std::function<QString()> watchedPlayer,
                       QObject* parent)
    : QObject(parent), server_(server), game_(game), watchedPlayer_(std::move(watchedPlayer)), timer_(new QTimer(this))
{
    timer_->setInterval(kIntervalMs);
    connect(timer_, &QTimer::timeout, this, &WatchTimer::tick);
}

void WatchTimer::start()
{
    if (!timer_->isActive())
        timer_->start();
}

bool WatchTimer::isRunning() const
{
    return timer_->isActive();
}

void WatchTimer::tick()
{
    if (!game_.isWatching)
        timer_->stop();
    if (++ticks_ < kTicksPerWhois)
        return;
    ticks_ = 0;
    const QString player = watchedPlayer_ ? watchedPlayer_() : QString();
    if (server_.isConnected() && !player.trimmed().isEmpty())
        server_.sendLine(kWhois + player + QLatin1Char(' '));
}
