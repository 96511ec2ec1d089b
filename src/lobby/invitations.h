#pragma once
// The open invitation windows and the current one. Incoming invitations open a window
// that does not block; a double click on a player row opens one too, modal when
// playing offline, where it starts the match against the engine.
#include "lobby/invite_window.h"
#include "lobby/player_row.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class Invitations {
public:
    // owner: the window the invitation windows belong to, shown over it.
    Invitations(InviteParts parts, QWidget& owner);
    ~Invitations();
    Invitations(const Invitations&) = delete;
    Invitations& operator=(const Invitations&) = delete;

    // The user's own invitation of the player of a grid row; a row without a name
    // opens nothing.
    void processDblClick(const PlayerRow& row);
    // The invitation window for the engine, offline: its rating, no other facts.
    void inviteEngine();

    // The window of an incoming invitation ("Join" and "Decline"), shown without
    // blocking; it becomes the current one. length: the match length, "U" (unlimited)
    // or "S" (resume). A player has one window: his repeated invitation updates the one
    // open. While kMaxOpen windows are open, a further player's invitation opens none
    // (the server pane shows its line) and the result is null.
    InviteWindow* openIncoming(const QString& name, const QString& length, const InviteFacts& facts);
    static constexpr int kMaxOpen = 8;

    // The window the last invitation opened, until it is answered.
    InviteWindow* current() const { return current_; }
    // The open windows, oldest first.
    QList<InviteWindow*> openWindows() const;

    std::optional<QString> ratingOf(const QString& name) const;
    void showSavedCount(const QString& name, const QString& count, bool highlight);
    void showWhoisFacts(const QString& name, const QString& rating, const QString& experience);
    void markResumeOnly();
    void closeAll();

private:
    void openOwn(const QString& name, const InviteFacts& facts, bool playing);
    InviteWindow* create(const QString& name);
    // Closes every window that still offers a match (not the resume-only ones).
    void closeInvitations();
    void retire(InviteWindow* window);
    // The open windows of the player that still offer a match, oldest first.
    QList<InviteWindow*> invitationsOf(const QString& name) const;
    // The open window of the player, whatever it offers.
    InviteWindow* windowOf(const QString& name) const;

    InviteParts parts_;
    QWidget& owner_;
    // The receiver of this object's connections to its windows, so a retired window
    // loses those alone: Qt's own (the accessibility layer's among them) stay.
    QObject receiver_;
    QList<QPointer<InviteWindow>> windows_;
    QList<QPointer<InviteWindow>> retired_;   // closed, deleted once back in the event loop
    QPointer<InviteWindow> current_;
};
