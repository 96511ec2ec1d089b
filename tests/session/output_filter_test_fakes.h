#pragma once
// One fake for every door of the output filter and the commands: it records what the
// program would have done, by kind, so a test compares lists of texts.
#include "game/board_ui.h"
#include "game/board_view.h"
#include "base/reporter.h"
#include "platform/sound_player.h"
#include "session/event_delay.h"
#include "session/commands.h"
#include "session/filter_seams.h"
#include "base/terminal_sink.h"
#include "support/qt_print.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>

class FakeWorld : public ServerSender,
                  public SoundPlayer,
                  public BoardUi,
                  public BoardView,
                  public FilterControls,
                  public EventDelay,
                  public LoginBoxes,
                  public GamePlaySeam,
                  public RecordsSeam,
                  public LobbySeam,
                  public Reporter,
                  public TerminalSink,
                  public CommandsSeam {
public:
    // What the program shows and where it stands.
    bool connected = true;
    QString player1 = QStringLiteral("You");
    QString player2 = QStringLiteral("Ann");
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
    QStringList calls;                  // every other seam call, as a short text
    QStringList terminal;
    QStringList fullScreen;
    QString caption;
    QString sessionUser = QStringLiteral("Bob");
    QSet<int> enabledControls;

    // ServerSender
    bool isConnected() const override { return connected; }
    void sendLine(const QString& text) override { sent << text; }
    // SoundPlayer
    void playWav(const QString& name, bool) override { sounds << name; }
    // BoardUi
    void setText(Label label, const QString& text) override
    {
        if (label == Label::Status)
            statuses << text;
    }
    QString text(Label label) const override
    {
        return label == Label::Player1 ? player1 : label == Label::Player2 ? player2 : QString();
    }
    void setEnabled(Control control, bool enabled) override
    {
        if (enabled)
            enabledControls.insert(int(control));
        if (control == Control::Accept)
            calls << QStringLiteral("acceptReject");
    }
    void showAutoRollPicture(bool asks) override { calls << (asks ? QStringLiteral("cube1") : QStringLiteral("cube2")); }
    void hidePlayerList() override { calls << QStringLiteral("hideLists"); }
    void setStatusBlink(bool on) override
    {
        if (on)
            calls << QStringLiteral("blink");
    }
    // BoardView
    void showMiddleGameboard() override {}
    bool refreshCheckers(Side, int) override { return false; }
    void showDice(Side) override {}
    void clearDice(DiceArea which) override
    {
        calls << (which == DiceArea::Black ? QStringLiteral("clearDice black") : QStringLiteral("clearDice white"));
    }
    void showCube(int owner, int value) override { calls << QStringLiteral("showCube %1 %2").arg(owner).arg(value); }
    // FilterControls
    void showReady(bool ready) override { calls << (ready ? QStringLiteral("readyOn") : QStringLiteral("readyOff")); }
    void setPlayerListTip(const QString& text) override { calls << QStringLiteral("tip ") + text; }
    void setFullScreenStatus(const QString& text) override { fullScreen << text; }
    // EventDelay
    void delayMs(int ms) override
    {
        calls << QStringLiteral("pause %1").arg(ms);
        if (onPause)
            onPause(ms);
    }
    // LoginBoxes
    QString userNameBox() const override { return userBox; }
    QString passwordBox() const override { return passwordBoxText; }
    QString sessionUserName() const override { return sessionUser; }
    void setCaption(const QString& c) override { caption = c; }
    // GamePlaySeam
    void winnerBlack() override { calls << QStringLiteral("winnerBlack"); }
    void winnerWhite() override { calls << QStringLiteral("winnerWhite"); }
    QString getResignType(int side) override
    {
        calls << QStringLiteral("resignType %1").arg(side);
        return resignType;
    }
    void undoMove() override { calls << QStringLiteral("undoMove"); }
    // RecordsSeam
    void saveAuto() override { calls << QStringLiteral("saveAuto"); }
    void saveDropped() override { calls << QStringLiteral("saveDropped"); }
    void loadDropped(const QString& name) override { calls << QStringLiteral("loadDropped ") + name; }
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
    // Reporter
    void message(const QString& text, const QString& = QString(), Icon = Icon::None) override { messages << text; }
    bool ask(const QString&, const QString& = QString()) override { return true; }
    // TerminalSink
    void showTerminal(const QString& text) override { terminal << text; }
    // CommandsSeam
    void resetMoveEntry() override { calls << QStringLiteral("resetMoveEntry"); }
    void recountPips() override { calls << QStringLiteral("recountPips"); }
    void openAwayDialog() override { calls << QStringLiteral("awayDialog"); }
    void showNotifyChecked(bool checked) override { calls << QStringLiteral("notify %1").arg(checked); }
};
