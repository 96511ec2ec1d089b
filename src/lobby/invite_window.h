#pragma once
// The invitation window: one player, a match length (a number, "S" to resume a saved
// match, "U" for an unlimited one), and two buttons. Online the action button invites
// the player, accepts his invitation ("Join") or puts him on the auto-invite list
// ("Auto Invite"); the other watches him or declines his invitation. Offline the
// action button starts the game's match against the engine with the chosen length.
//
// The buttons act on a click of the mouse, a screen reader's press, or Space on a
// focused button. Online a key that comes while the user may still be typing what
// was meant for another box (the window has not been the active one for a moment, or
// a typed key came a moment before) neither answers nor hides the window, and Enter
// never does.
#include <QDialog>
#include <QString>
#include <chrono>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class Records;
class ServerLink;
class Match;
struct Settings;

// What the window acts on.
struct InviteParts {
    ServerLink& server;
    Match& game;
    Settings& settings;
    QString programFolder;     // holds "pics/flags/<country>.jpg"
    Records* records = nullptr;                    // a resume first loads the saved match
    std::function<void()> markReady = {};          // the user waits for an answer: ready on
    // The player and the trimmed length go on the auto-invite list.
    std::function<void(const QString& name, const QString& length)> addAutoInvite = {};
    // A steady clock in milliseconds, for the keyboard's moment of quiet.
    std::function<qint64()> steadyMs = [] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    };
};

// The facts of the player shown; empty texts leave their labels as they are.
struct InviteFacts {
    QString rating;
    QString experience;
    QString client;
    QString location;
};

class InviteWindow : public QDialog {
    Q_OBJECT
public:
    // How long the window must have been active, and the typing in it have stopped,
    // before Space on a button acts.
    static constexpr qint64 kKeyboardQuietMs = 800;

    InviteWindow(InviteParts parts, const QString& name, QWidget* parent = nullptr);

    QString playerName() const { return name_; }
    void showFacts(const InviteFacts& facts);
    void setMatchLength(const QString& text);
    // Turns the window into one that can only resume a saved match; it stays so.
    void makeResumeOnly();
    bool isResumeOnly() const { return resumeOnly_; }
    void showSavedCount(const QString& count, bool highlight);
    QString ratingText() const;
    void setRatingAndExperience(const QString& rating, const QString& experience);

    // The window answers an invitation ("Join" and "Decline") rather than making one.
    void makeAnswer();
    bool isAnswer() const;
    // The window makes the user's own invitation: the quick buttons show, and a player
    // who is playing gets "Auto Invite".
    void makeOwnInvitation(bool playing);
    void disableWatch();

signals:
    // Join or Decline was clicked: the window is no longer the current invitation.
    void answered();
    // The action button acted: every invitation window closes.
    void invited();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Esc hides the window and keeps it: the server's answers about the player (his saved
    // matches, his whois) still find it, and the window comes back with his next
    // invitation. Closing the window's frame still closes it.
    void reject() override;

private:
    void adjustLength();
    void onInvite();
    void act();
    void onWatch();
    void quickInvite(const QString& length);
    void inviteOnline(const QString& length);
    void joinOnline(const QString& length);
    void startOffline(const QString& length);
    void setStatus(const QString& text);
    bool connected() const;
    // Space on a button is the user's answer, not typing meant elsewhere.
    bool keyboardSettled() const;
    bool filterKey(QObject* watched, const QKeyEvent& key, bool press);

    InviteParts parts_;
    QString name_;
    bool resumeOnly_ = false;
    InviteFacts shown_;   // the facts the labels show, so none is read back from a label
    QPushButton* cmdInvite_;
    QPushButton* cmdWatch_;
    QLabel* lblInvite_;
    QLabel* lblSaved_;
    QLabel* lblRating_;
    QLabel* lblExper_;
    QLabel* lblClient_;
    QLabel* lblLocation_;
    QFrame* picMatch_;
    QFrame* picFlagContainer_;
    QLabel* picFlag_;
    QComboBox* combo1_;
    QCheckBox* chkSelfPlay_;
    // What the action button does; its caption ("Invite", "Auto Invite", "Join") shows it.
    enum class Action { Invite, AutoInvite, Join };
    void setAction(Action action);
    Action action_ = Action::Invite;
    bool watchDeclines_ = false; // the watch button reads "Decline": it answers no
    bool acting_ = false;       // the action waits for pending events to run
    qint64 activeSince_ = -1;   // when the window became the active one; -1 while it is not
    qint64 lastTyped_ = -1;     // when a typing key last reached it
};
