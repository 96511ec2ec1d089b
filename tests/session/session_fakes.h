#pragma once
// Recording stand-ins for everything the session talks to. Each writes what happened
// into one shared event log, so tests can assert on the order across all of them.
#include "base/server_link.h"
#include "session/event_delay.h"
#include "session/line_input.h"
#include "session/lobby.h"
#include "session/text_line_filter.h"
#include "session/server_line.h"
#include "base/records.h"
#include "session/session_ui.h"
#include "session/offline_reset.h"
#include "support/quiet_match.h"
#include "session/music_player.h"
#include "session/wav_player.h"
#include "base/server_pane_ui.h"
#include "game/captions.h"
#include "game/match.h"

#include <QStringList>
#include <functional>

struct EventLog {
    QStringList events;
    void add(const QString& kind, const QString& text = QString())
    {
        events.append(text.isNull() ? kind : kind + QLatin1Char(':') + text);
    }
    // The events of one kind, without their prefix.
    QStringList of(const QString& kind) const
    {
        QStringList out;
        const QString prefix = kind + QLatin1Char(':');
        for (const QString& e : events) {
            if (e.startsWith(prefix))
                out.append(e.mid(prefix.size()));
            else if (e == kind)
                out.append(QString());
        }
        return out;
    }
};

class FakeSender : public ServerLink {
public:
    explicit FakeSender(EventLog& log) : log_(log) {}
    bool connected = true;
    bool isOnline() const override { return connected; }
    bool isConnected() const override { return connected; }
    bool isReady() const override { return false; }
    bool laterLinesWaiting() const override { return false; }
    void toggleReady() override { sendLine(QStringLiteral("toggle ready ")); }
    bool sendLine(const QString& line) override { return connected && sendLineUnchecked(line); }
    bool sendLineUnchecked(const QString& line) override
    {
        log_.add("send", line);
        return connected;
    }

private:
    EventLog& log_;
};

class FakeDelay : public EventDelay {
public:
    explicit FakeDelay(EventLog& log) : log_(log) {}
    // Runs inside the next wait (once), as an event that arrives while waiting.
    std::function<void()> duringNextWait;
    void delayMs(int ms) override
    {
        log_.add("wait", QString::number(ms));
        if (auto f = std::exchange(duringNextWait, nullptr))
            f();
    }

private:
    EventLog& log_;
};

class RecordingInput : public LineInput {
public:
    explicit RecordingInput(EventLog& log) : log_(log) {}
    void splitFibString(const QString& text) override { log_.add("line", text); }

private:
    EventLog& log_;
};

class FakeTerminal : public ServerPaneUi {
public:
    explicit FakeTerminal(EventLog& log) : log_(log) {}
    void showTerminal(const QString& text) override { log_.add("terminal", text); }

private:
    EventLog& log_;
};

// The lobby's door: the player list's and talk's lines, and what else the session asks.
class FakeLobby : public Lobby {
public:
    explicit FakeLobby(EventLog& log) : log_(log) {}
    // The records of the last lines, for tests that read their fields.
    WhoRecord lastWho;
    Logout lastLogout;
    QStringList gagged;
    QList<TalkLine> lines; // every talk line handed over, in order

    void addPlayer(const WhoRecord& who) override
    {
        lastWho = who;
        log_.add("player-add", who.line);
    }
    void removePlayer(const Logout& logout) override
    {
        lastLogout = logout;
        log_.add("player-remove", logout.line);
    }
    void firstWhoListLoaded() override { log_.add("who-list-loaded"); }
    // Told only when asked, so the other tests' logs stay as they read.
    bool logsHolds = false;
    void holdPlayerViews(bool held) override
    {
        if (logsHolds)
            log_.add("player-views", held ? "held" : "let go");
    }
    void clearPlayerLists() override { log_.add("player-lists-cleared"); }
    void showPlayerLists(bool visible) override { log_.add("player-lists", visible ? "shown" : "hidden"); }
    void refreshPlayerList() override { log_.add("player-list-refreshed"); }
    void setPlayerListTip(const QString& text) override { log_.add("player-list-tip", text); }
    std::optional<PlayerFacts> findPlayer(const QString&) const override { return std::nullopt; }

    // A talk line as its facts: "talk:shout bob| hi", "talk:say You to bob| hi", and
    // "(uncut)" for words the line did not have.
    void showTalk(const TalkLine& talk) override
    {
        lines.append(talk);
        static const char* const kinds[] = {"shout",   "kibitz",    "whisper", "say", "stored",
                                            "delivered", "saved", "watcher"};
        QString facts = QString::fromLatin1(kinds[int(talk.kind)]) + ' ' + talk.speaker;
        if (!talk.partner.isEmpty())
            facts += " to " + talk.partner;
        log_.add("talk", facts + '|' + talk.text.value_or("(uncut)"));
    }
    void clearKibitzPane() override { log_.add("kibitz-cleared"); }
    void reloadCannedMenus() override { log_.add("canned-menus"); }

    bool isGagged(const QString& name) const override { return gagged.contains(name, Qt::CaseInsensitive); }
    void resetAutoInviteList() override { log_.add("auto-invites-cleared"); }

    void openInvitation(const Invitation& invitation) override { log_.add("invitation", invitation.name); }
    std::optional<QString> invitationRating(const QString&) const override { return std::nullopt; }
    void showSavedCount(const QString& name, const QString& count, bool) override
    {
        log_.add("saved-count", name + QLatin1Char(' ') + count);
    }
    void showWhoisFacts(const QString& name, const QString&, const QString&) override { log_.add("whois", name); }
    void markResumeOnly() override { log_.add("resume-only"); }
    void startWatchTimer() override { log_.add("watch-timer"); }

private:
    EventLog& log_;
};

class FakeUi;

// The game's door over quiet services, its status line shown on the given face. What
// the game does with the board output it is handed is logged from its announcements, in
// their order:
//   "board-wanted"                  a board line or move text reached it
//   "pane:<line>"                   a line for the server pane (a refused board line's error)
//   "position:You-bob 3 0-0"        a board line read: names, length and scores as now known
//   "moved:black 24-21"             one checker of that side moved ("bar", "off" by name)
// Every other call changes the game state as the game does.
class RecordingMatch : private QuietMatchParts, public Match {
public:
    RecordingMatch(EventLog& log, FakeUi& labels);

private:
    void follow();
    QString positionFacts() const;
    QString moveOf(BoardSide side, int index) const;

    EventLog& log_;
};

class FakeFilter : public TextLineFilter {
public:
    explicit FakeFilter(EventLog& log) : log_(log) {}
    void processOutput(const ServerLine& line) override { log_.add("filter", line.text()); }

private:
    EventLog& log_;
};

// Shows every line in the server pane, as the real filter does with plain text.
class PaneFilter : public TextLineFilter {
public:
    explicit PaneFilter(ServerPaneUi& pane) : pane_(pane) {}
    void processOutput(const ServerLine& line) override { pane_.showTerminal(line.text()); }

private:
    ServerPaneUi& pane_;
};

// The window's face for the session, and the game's labels as far as the session
// reaches them: the status line.
class FakeUi : public SessionUi {
public:
    explicit FakeUi(EventLog& log) : log_(log) {}
    QString exitCaption = QStringLiteral("Connect");
    bool progressVisible = false;

    // The game's status line, as it announces it.
    void followStatus(const Match& game)
    {
        followAnnouncement(game.events(), &MatchEvents::labelChanged, &follower_, [this, &game](GameLabel label) {
            if (label == GameLabel::Status)
                log_.add("status", captionOf(game.state(), label));
        });
    }

    // SessionUi
    void setBusyCursor(bool busy) override { log_.add("busy", busy ? "on" : "off"); }
    void showClock(const QString& text) override { log_.add("clock", text); }
    void showActivityIcon(int phase) override { log_.add("icon", QString::number(phase)); }
    void showReady(bool ready) override { log_.add("ready-picture", ready ? "on" : "off"); }
    bool progressWindowVisible() const override { return progressVisible; }
    void clearServerPane() override { log_.add("new-match-view"); }
    void setFullScreenStatus(const QString& text) override { log_.add("full-screen-status", text); }
    void showShoutPane() override { log_.add("shout-pane"); }
    void enterOnlineMode() override { log_.add("online-mode"); }
    void setExitButtonCaption(const QString& caption) override
    {
        exitCaption = caption;
        log_.add("exit-caption", caption);
    }
    void exitProgram() override { log_.add("exit-program"); }
    void setConnectMenuEnabled(bool enabled) override { log_.add("connect-menu", enabled ? "on" : "off"); }
    void showEmptyBoard() override { log_.add("empty-board"); }

private:
    EventLog& log_;
    QObject follower_;   // the receiver of the game's status; it ends with the face
};

// The program's offline reset: recorded, it changes nothing.
class FakeOfflineReset : public OfflineReset {
public:
    explicit FakeOfflineReset(EventLog& log) : log_(log) {}
    void enter() override { log_.add("offline-reset"); }
    void keepUnsavedLines() override { log_.add("keep-offline-lines"); }

private:
    EventLog& log_;
};

inline RecordingMatch::RecordingMatch(EventLog& log, FakeUi& labels) : Match(services()), log_(log)
{
    labels.followStatus(*this);
    follow();
}

inline void RecordingMatch::follow()
{
    const MatchEvents& e = events();
    const auto on = [&e](auto signal, auto receiver) { followAnnouncement(e, signal, &e, receiver); };
    on(&MatchEvents::boardWanted, [this] { log_.add("board-wanted"); });
    on(&MatchEvents::serverPaneLine, [this](const QString& line) { log_.add("pane", line); });
    on(&MatchEvents::positionShown, [this] { log_.add("position", positionFacts()); });
    on(&MatchEvents::checkerMoved, [this](BoardSide side, int index) { log_.add("moved", moveOf(side, index)); });
}

inline QString RecordingMatch::positionFacts() const
{
    const MatchFacts& f = state().facts;
    const auto number = [](std::optional<int> n) { return n ? QString::number(*n) : QStringLiteral("-"); };
    const QString length = f.lengthShownAsZero ? QStringLiteral("0")
                           : f.length         ? QString::number(pointsOf(f.length))
                                              : QStringLiteral("-");
    return f.player1 + u'-' + f.player2 + u' ' + length + u' ' + number(f.score1) + u'-' + number(f.score2);
}

inline QString RecordingMatch::moveOf(BoardSide side, int index) const
{
    const bool black = side == BoardSide::Black;
    const GameState& gs = state();
    const auto name = [black](int p) {
        if (p == (black ? place::BlackBar : place::WhiteBar))
            return QStringLiteral("bar");
        if (p == (black ? place::BlackTray : place::WhiteTray))
            return QStringLiteral("off");
        return QString::number(p);
    };
    const std::size_t i = std::size_t(index);
    const int from = (black ? gs.blackBeforeMove : gs.whiteBeforeMove)[i].point;
    const int to = (black ? gs.blackCheckers : gs.whiteCheckers)[i].point;
    return QString::fromLatin1(black ? "black " : "white ") + name(from) + u'-' + name(to);
}

// The session's sounds: waves played to their end and the connect music.
class FakeWav : public WavPlayer, public MusicPlayer {
public:
    explicit FakeWav(EventLog& log) : log_(log) {}
    void playAndWait(const QString& path) override { log_.add("sound", path); }
    void playMusic(const QString& path) override { log_.add("music", path); }

private:
    EventLog& log_;
};

class FakeRecords : public Records {
public:
    explicit FakeRecords(EventLog& log) : log_(log) {}
    void saveAuto() override { log_.add("save-auto"); }
    void saveDropped() override { log_.add("save-dropped"); }
    void loadDropped(const QString& name) override { log_.add("load-dropped", name); }

private:
    EventLog& log_;
};
