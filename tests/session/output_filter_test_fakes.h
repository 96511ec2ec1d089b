#pragma once
// The one neighbour of the output filter and the commands: it records what the program
// would have done, by kind, so a test compares lists of texts. It is also the doors the
// neighbour leads to (server link, records, lobby, login dialog).
#include "base/reporter.h"
#include "session/commands.h"
#include "base/records.h"
#include "base/server_link.h"
#include "session/filter_world.h"
#include "base/terminal_sink.h"
#include "support/qt_print.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>

class FakeWorld : public FilterWorld,
                  public ServerLink,
                  public Records,
                  public LobbySeam,
                  public LoginBoxes,
                  public Reporter,
                  public TerminalSink,
                  public CommandsSeam {
public:
    // What the program shows and where it stands.
    bool connected = true;
    QString player1Caption = QStringLiteral("You");
    QString player2Caption = QStringLiteral("Ann");
    QString userBox = QStringLiteral("Bob");
    QString passwordBoxText = QStringLiteral("secret7");
    QString resignType = QStringLiteral("resign n ");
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
    QStringList terminal;
    QStringList fullScreen;
    QString caption;
    QString sessionUser = QStringLiteral("Bob");

    // FilterWorld: the doors
    // A test over a real session sets these; otherwise the fake is its own door.
    ServerLink* realServer = nullptr;
    LoginBoxes* realLogin = nullptr;
    ServerLink& server() override { return realServer ? *realServer : *this; }
    Records& records() override { return *this; }
    LobbySeam& lobby() override { return *this; }
    LoginBoxes& login() override { return realLogin ? *realLogin : *this; }
    // FilterWorld: the window
    void setStatus(const QString& text) override { statuses << text; }
    void startStatusBlink() override { calls << QStringLiteral("blink"); }
    QString player1() const override { return player1Caption; }
    QString player2() const override { return player2Caption; }
    void enableAcceptReject() override { calls << QStringLiteral("acceptReject"); }
    void showAutoRollPicture(bool asks) override { calls << (asks ? QStringLiteral("cube1") : QStringLiteral("cube2")); }
    void hidePlayerList() override { calls << QStringLiteral("hideLists"); }
    void showReady(bool ready) override { calls << (ready ? QStringLiteral("readyOn") : QStringLiteral("readyOff")); }
    void setPlayerListTip(const QString& text) override { calls << QStringLiteral("tip ") + text; }
    void setFullScreenStatus(const QString& text) override { fullScreen << text; }
    void message(const QString& text) override { messages << text; }
    void showTerminal(const QString& text) override { terminal << text; }
    void clearDice(bool localSide) override
    {
        calls << (localSide ? QStringLiteral("clearDice black") : QStringLiteral("clearDice white"));
    }
    void showCube(int owner, int value) override { calls << QStringLiteral("showCube %1 %2").arg(owner).arg(value); }
    void playWav(const QString& name) override { sounds << name; }
    void delayMs(int ms) override
    {
        calls << QStringLiteral("pause %1").arg(ms);
        if (onPause)
            onPause(ms);
    }
    void winnerBlack() override { calls << QStringLiteral("winnerBlack"); }
    void winnerWhite() override { calls << QStringLiteral("winnerWhite"); }
    QString getResignType(int side) override
    {
        calls << QStringLiteral("resignType %1").arg(side);
        return resignType;
    }
    void undoMove() override { calls << QStringLiteral("undoMove"); }

    // ServerLink: the unchecked send records even while not connected, so a test sees a
    // line that skipped its test; the ready toggle's rule is the session's, tested there.
    bool isOnline() const override { return connected; }
    bool isConnected() const override { return connected; }
    bool isReady() const override { return false; }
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
    void closeLogOutFile() override { calls << QStringLiteral("closeLogOutFile"); }
    void closeReplayLog() override { calls << QStringLiteral("closeReplayLog"); }
    void resetReplayIndex() override { calls << QStringLiteral("resetReplayIndex"); }
    // LobbySeam
    void refreshPlayerList() override { calls << QStringLiteral("refreshList"); }
    bool isGagged(const QString& name) const override { return gagged.contains(name); }
    void showKibitz(const QString& text) override { calls << QStringLiteral("kibitz ") + text; }
    void startWatchTimer() override { calls << QStringLiteral("watchTimer"); }
    std::optional<PlayerFacts> findPlayer(const QString& name) const override
    {
        if (!players.contains(name))
            return std::nullopt;
        return players.value(name);
    }
    void openInvitation(const Invitation& i) override
    {
        calls << QStringList{QStringLiteral("invite"),
                             i.kind == Invitation::Kind::Play ? QStringLiteral("play") : QStringLiteral("resume"),
                             i.name, i.matchLength, i.rating, i.experience, i.client, i.location}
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
    // Reporter, for the commands
    void message(const QString& text, const QString&, Icon = Icon::None) override { messages << text; }
    bool ask(const QString&, const QString& = QString()) override { return true; }
    // CommandsSeam
    void resetMoveEntry() override { calls << QStringLiteral("resetMoveEntry"); }
    void recountPips() override { calls << QStringLiteral("recountPips"); }
    void openAwayDialog() override { calls << QStringLiteral("awayDialog"); }
    void showNotifyChecked(bool checked) override { calls << QStringLiteral("notify %1").arg(checked); }
};
