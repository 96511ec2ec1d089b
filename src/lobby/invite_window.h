#pragma once
// The invitation window: one player, a match length (or "S" to resume a saved match),
// and two buttons. Online, Join accepts the player's invitation; offline it starts a
// match against the engine with the chosen length, fed to the line dispatcher as the
// server's join line would be.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class BoardUi;
class LineFeed;
class OfflineStarter;
class ServerLink;
class GameModel;
struct Settings;

// What the window acts on.
struct InviteParts {
    ServerLink& server;
    LineFeed& feed;
    OfflineStarter& offline;
    GameModel& game;
    Settings& settings;
    BoardUi& ui;               // the main window's status label
    QString programFolder;     // holds "pics/flags/<country>.jpg"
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
    InviteWindow(InviteParts doors, const QString& name, QWidget* parent = nullptr);

    QString playerName() const { return name_; }
    void showFacts(const InviteFacts& facts);
    void setMatchLength(const QString& text);
    // Turns the window into one that can only resume a saved match.
    void makeResumeOnly();
    void showSavedCount(const QString& count, bool highlight);
    QString ratingText() const;
    void setRatingAndExperience(const QString& rating, const QString& experience);

    // The window answers an invitation ("Join" and "Decline") rather than making one.
    void makeAnswer();
    void disableWatch();

signals:
    // Join or Decline was clicked: the window is no longer the current invitation.
    void answered();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void adjustLength();
    void onInvite();
    void onWatch();
    void joinOnline();
    void startOffline();

    InviteParts d_;
    QString name_;
    QPushButton* cmdInvite_;
    QPushButton* cmdWatch_;
    QLabel* lblInvite_;
    QLabel* lblSaved_;
    QLabel* lblRating_;
    QLabel* lblExper_;
    QLabel* lblClient_;
    QLabel* lblLocation_;
    QLabel* picMatch_;
    QFrame* picFlagContainer_;
    QLabel* picFlag_;
    QComboBox* combo1_;
    QCheckBox* chkSelfPlay_;
    bool invitePressed_ = false;
    bool watchPressed_ = false;
};
