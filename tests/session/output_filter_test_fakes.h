#pragma once
// Every door the output filter and the commands reach, in one recording object: it
// records what the program would have done, by kind, so a test compares lists of texts.
// The game's door is a FilterMatch over it: this object follows the match's labels and
// drawn board, and the door's own facts after a line (the status blink, the move entry
// to reset) are read from the door.
#include "base/reporter.h"
#include "session/commands.h"
#include "base/records.h"
#include "base/server_link.h"
#include "game/captions.h"
#include "game/game_ports.h"
#include "game/match.h"
#include "session/event_delay.h"
#include "session/lobby.h"
#include "session/output_filter.h"
#include "session/session_flags.h"
#include "base/settings.h"
#include "session/login_boxes.h"
#include "support/quiet_session.h"
#include "base/server_pane_ui.h"
#include "support/qt_print.h"
#include "support/quiet_match.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>

class FakeWorld : public ServerLink,
                  public Records,
                  public Lobby,
                  public LoginBoxes,
                  public Reporter,
                  public ServerPaneUi,
                  public QuietSessionUi,
                  public SoundEffects,
                  public EventDelay {
public:
    // What the program shows and where it stands.
    bool connected = true;
    QString userBox = QStringLiteral("Bob");
    QString passwordBoxText = QStringLiteral("secret7");
    int passwordsSent = 0;   // login lines sent, each forgetting the password
    QSet<QString> gagged;
    QMap<QString, PlayerFacts> players;
    QMap<QString, QString> invitationRatings;
    std::function<void(int)> onPause;   // runs inside a pause

    // What it did.
    QStringList sent;
    QStringList statuses;
    QStringList sounds;
    QStringList messages;
    QStringList calls;                  // every other call, as a short text
    // The away prompt opening is one of those calls.
    struct AwayCalls : AwayPrompt {
        explicit AwayCalls(QStringList& calls) : calls_(calls) {}
        void openAwayDialog() override { calls_ << QStringLiteral("awayDialog"); }
        QStringList& calls_;
    } away{calls};
    QStringList terminal;
    QStringList fullScreen;
    QString caption;
    QString sessionUser = QStringLiteral("Bob");

    // A test over a real session sets these; otherwise the fake is its own door.
    ServerLink* realServer = nullptr;
    LoginBoxes* realLogin = nullptr;
    ServerLink& server() { return realServer ? *realServer : *this; }
    LoginBoxes& login() { return realLogin ? *realLogin : *this; }

    // The game's labels and drawn board, as the game announces them.
    void followGame(const Match& game)
    {
        const auto on = [&](auto announcement, auto shown) {
            followAnnouncement(game.events(), announcement, &gameViews_, shown);
        };
        on(&MatchEvents::labelChanged, [this, &game](GameLabel label) {
            if (label == GameLabel::Status)
                statuses << captionOf(game.state(), label);
            // Both pip counts are counted and shown together; one entry stands for them.
            if (label == GameLabel::PipsBlack)
                calls << QStringLiteral("pips");
        });
        on(&MatchEvents::controlEnabled, [this](GameControl control, bool enabled) {
            // The four answers are enabled together; one entry stands for them.
            if (control == GameControl::Accept && enabled)
                calls << QStringLiteral("acceptReject");
        });
        on(&MatchEvents::autoRollPictureShown,
           [this](bool asks) { calls << (asks ? QStringLiteral("cube1") : QStringLiteral("cube2")); });
        on(&MatchEvents::boardWanted, [this] { calls << QStringLiteral("hideLists"); });
        on(&MatchEvents::diceCleared, [this](DiceArea which) {
            calls << (which == DiceArea::Black ? QStringLiteral("clearDice black") : QStringLiteral("clearDice white"));
        });
        on(&MatchEvents::cubeShown,
           [this](int owner, int value) { calls << QStringLiteral("showCube %1 %2").arg(owner).arg(value); });
    }

    // The window's face: the ready picture and the full-screen status.
    void showReady(bool ready) override { calls << (ready ? QStringLiteral("readyOn") : QStringLiteral("readyOff")); }
    void setFullScreenStatus(const QString& text) override { fullScreen << text; }

    // The server pane, sounds and pauses.
    void showTerminal(const QString& text) override { terminal << text; }
    void playWav(const QString& name) override { sounds << name; }
    void delayMs(int ms) override
    {
        calls << QStringLiteral("pause %1").arg(ms);
        if (onPause)
            onPause(ms);
    }

    // ServerLink: the unchecked send records even while not connected, so a test sees a
    // line that skipped its test; the ready toggle's rule is the session's, tested there.
    bool isOnline() const override { return connected; }
    bool isConnected() const override { return connected; }
    bool isReady() const override { return false; }
    bool laterLinesWaiting() const override { return false; }
    bool sendLine(const QString& text) override { return connected && sendLineUnchecked(text); }
    bool sendLineUnchecked(const QString& text) override
    {
        sent << text;
        return connected;
    }
    void toggleReady() override { sendLine(QStringLiteral("toggle ready ")); }
    // Records
    void saveAuto() override { calls << QStringLiteral("saveAuto"); }
    void saveDropped() override { calls << QStringLiteral("saveDropped"); }
    void loadDropped(const QString& name) override { calls << QStringLiteral("loadDropped ") + name; }
    // Lobby
    void addPlayer(const WhoRecord&) override {}
    void removePlayer(const Logout&) override {}
    void firstWhoListLoaded() override {}
    void clearPlayerLists() override { calls << QStringLiteral("clearLists"); }
    void showPlayerLists(bool visible) override
    {
        if (!visible)
            calls << QStringLiteral("hideLists");
    }
    void refreshPlayerList() override { calls << QStringLiteral("refreshList"); }
    void setPlayerListTip(const QString& text) override { calls << QStringLiteral("tip ") + text; }
    std::optional<PlayerFacts> findPlayer(const QString& name) const override
    {
        if (!players.contains(name))
            return std::nullopt;
        return players.value(name);
    }
    // Only the watcher notice comes through the filter.
    TalkLine lastTalk;
    void showTalk(const TalkLine& talk) override
    {
        lastTalk = talk;
        calls << QStringLiteral("kibitz ") + talk.line;
    }
    void clearKibitzPane() override {}
    void reloadCannedMenus() override {}
    bool isGagged(const QString& name) const override { return gagged.contains(name); }
    void resetAutoInviteList() override {}
    void startWatchTimer() override { calls << QStringLiteral("watchTimer"); }
    // The length as the invitation window's box shows it.
    static QString lengthText(const std::optional<MatchLength>& length)
    {
        if (!length)
            return QStringLiteral("S");
        return length->isUnlimited() ? QStringLiteral("U") : QString::number(length->points());
    }
    void openInvitation(const Invitation& i) override
    {
        calls << QStringList{QStringLiteral("invite"),
                             i.kind == Invitation::Kind::Play ? QStringLiteral("play") : QStringLiteral("resume"),
                             i.name, lengthText(i.matchLength), i.rating, i.experience, i.client, i.location}
                     .join(QLatin1Char('|'));
    }
    std::optional<QString> invitationRating(const QString& name) const override
    {
        if (!invitationRatings.contains(name))
            return std::nullopt;
        return invitationRatings.value(name);
    }
    void showSavedCount(const QString& name, const QString& count, bool highlight) override
    {
        calls << QStringLiteral("saved %1 %2%3").arg(name, count, highlight ? QStringLiteral(" red") : QString());
    }
    void showWhoisFacts(const QString& name, const QString& rating, const QString& exper) override
    {
        calls << QStringLiteral("whois %1 %2 %3").arg(name, rating, exper);
    }
    void markResumeOnly() override { calls << QStringLiteral("resumeOnly"); }
    // LoginBoxes
    QString userNameBox() const override { return userBox; }
    QString passwordBox() const override { return passwordBoxText; }
    QString sessionUserName() const override { return sessionUser; }
    void setCaption(const QString& c) override { caption = c; }
    void passwordSent() override { ++passwordsSent; }
    // Reporter
    void message(const QString& text, const QString&, Icon = Icon::None) override { messages << text; }
    bool ask(const QString&, const QString& = QString()) override { return true; }

private:
    QObject gameViews_;   // the receiver of the game's announcements; they end with the fake
};

// The game's door over the fake's labels and board, named "You" against "Ann" at first.
class FilterMatch : private QuietMatchParts, public Match {
public:
    explicit FilterMatch(FakeWorld& world) : Match(services()), w_(world)
    {
        ports.connected = true;
        world.followGame(*this);
        writableState().facts.player1 = QStringLiteral("You");
        writableState().facts.player2 = QStringLiteral("Ann");
    }

    // What the calls leave on the door, after the calls recorded while they ran.
    QStringList recorded() const
    {
        QStringList all = w_.calls;
        if (isStatusBlinking())
            all << QStringLiteral("blinking");
        if (state().resetMoveEntry)
            all << QStringLiteral("moveEntryReset");
        return all;
    }

private:
    FakeWorld& w_;
};

// The commands over the fake: the away dialog and the notify check mark are recorded.
inline CommandsParts commandsParts(FakeWorld& w, SessionFlags& flags, Match& game)
{
    return CommandsParts{w.server(), flags, game, w, w, w.away,
                         [&w](bool checked) { w.calls << QStringLiteral("notify %1").arg(checked); }};
}

// The output filter over the fake and the given match and commands; the lobby is the
// fake's unless another is given.
inline OutputFilterParts filterParts(Settings& settings, Match& game, SessionFlags& flags, FakeWorld& w,
                                     Commands& commands, Lobby* lobby = nullptr)
{
    return OutputFilterParts{settings, game, flags, QStringLiteral("1.0.0"), w.server(), w, lobby ? *lobby : w,
                             w.login(), w, w, w, w, w, commands};
}
