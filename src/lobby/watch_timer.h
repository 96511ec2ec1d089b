#pragma once
// While the user watches a match, the watched player (the opponent's name label) is
// asked about with "whois" on every third tick of a 65-second timer. The output filter
// starts the timer when the server says the user now watches; the timer stops itself
// on its first tick after the watch has ended (that tick may still ask).
#include <QObject>
#include <functional>

class QTimer;
class ServerLink;
struct MatchFlags;

class WatchTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 65000;

    // watchedPlayer: the caption of the opponent's name label.
    WatchTimer(ServerLink& server, const MatchFlags& game, std::function<QString()> watchedPlayer,
               QObject* parent = nullptr);

    void start();
    bool isRunning() const;
    // One tick of the timer (the timer calls it; tests call it in its place).
    void tick();

private:
    ServerLink& server_;
    const MatchFlags& game_;
    std::function<QString()> watchedPlayer_;
    QTimer* timer_;
    // Kept for the whole run: a new watch does not start the count afresh.
    int ticks_ = 0;
};
