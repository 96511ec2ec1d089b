/*
 * Tracks invitation windows by guarded pointer in opening order, with a current one for the latest
 * opened. Every window is wired through receiver_: answering clears the current one, and inviting
 * retires each window that still offers a match. Retired windows are hidden at once but deleted
 * from the event loop, and are kept in retired_ so the destructor can delete any not yet gone. The
 * user's own invitation is shown without focus online and run modally offline.
 */
#include "lobby/invitations.h"
#include "lobby/present_window.h"
#include "session/commands.h"
#include "game/match.h"
#include "game/side_names.h"
#include "base/settings.h"
#include "base/server_link.h"

namespace {

// Shown for the engine's experience, client and location, which it does not have.
const QString kUnknown = QStringLiteral("-");

} // namespace

Invitations::Invitations(InviteParts parts, QWidget& owner) : parts_(std::move(parts)), owner_(owner) {}

// No click of a window runs now: the windows go at once, before the doors they act on.
Invitations::~Invitations()
{
    // openWindows() returns a copy, so deleting through it leaves the loop unaffected.
    for (InviteWindow* window : openWindows())
        delete window;
    for (const QPointer<InviteWindow>& window : std::as_const(retired_))
        delete window.data();
}

InviteWindow* Invitations::create(const QString& name)
{
    // Destroyed windows leave null entries; pruning keeps the list to live ones.
    windows_.removeAll(nullptr);
    auto* window = new InviteWindow(parts_, name, &owner_);
    windows_.append(window);
    current_ = window;
    // Connected to receiver_ rather than to the window's own owner, so retire() can cut these
    // connections alone.
    QObject::connect(window, &InviteWindow::answered, &receiver_, [this] { current_.clear(); });
    QObject::connect(window, &InviteWindow::invited, &receiver_, [this] { closeInvitations(); });
    return window;
}

QList<InviteWindow*> Invitations::openWindows() const
{
    QList<InviteWindow*> open;
    for (const auto& window : windows_) {
        if (window)
            open.append(window);
    }
    return open;
}

// A window turned into a resume-only offer stays.
void Invitations::closeInvitations()
{
    // openWindows() is a copy, so retire() removing entries from windows_ does not disturb the
    // loop.
    for (InviteWindow* window : openWindows()) {
        if (!window->isResumeOnly())
            retire(window);
    }
}

void Invitations::processDblClick(const PlayerRow& row)
{
    // Offering windows close even when the row has no name and nothing new opens.
    closeInvitations();
    if (row.name.isEmpty())
        return;
    openOwn(row.name, {row.rating, row.experience, row.client, row.location}, row.status == PlayerStatus::Playing);
}

void Invitations::inviteEngine()
{
    closeInvitations();
    openOwn(sidename::engine, {QString::number(parts_.settings.prfRatingGnu), kUnknown, kUnknown, kUnknown},
            false);
}

void Invitations::openOwn(const QString& name, const InviteFacts& facts, bool playing)
{
    InviteWindow* window = create(name);
    window->makeOwnInvitation(playing);
    window->showFacts(facts);
    // The trailing blank ends the name in the command; the count comes back through
    // showSavedCount.
    if (parts_.server.isConnected())
        parts_.server.sendLine(command_text::showSavedCount + name + QLatin1Char(' '));
    Match& game = parts_.game;
    if (!game.state().isBot) {
        presentWithoutFocus(*window);
        return;
    }
    // Offline the length comes from offlineMatchLength given the last length saved; Watch is
    // disabled, and exec() blocks until the window closes.
    window->setMatchLength(QString::number(game.offlineMatchLength(parts_.settings.prfLastMatchLength)));
    window->disableWatch();
    window->exec();
}

InviteWindow* Invitations::openIncoming(const QString& name, const QString& length, const InviteFacts& facts)
{
    InviteWindow* window = windowOf(name);
    // A player's repeated invitation reuses his answer window. Any other window of his, such as
    // the user's own invitation to him, is retired and replaced, and that replacement is not held
    // to the limit; with 8 windows open, a ninth player's invitation opens none and returns null.
    if (window && window->isAnswer()) {
        current_ = window;
    } else {
        if (window)
            retire(window);
        else if (openWindows().size() >= kMaxOpen)
            return nullptr;
        window = create(name);
    }
    window->makeAnswer();
    window->showFacts(facts);
    window->setMatchLength(length);
    presentWithoutFocus(*window);
    return window;
}

InviteWindow* Invitations::windowOf(const QString& name) const
{
    for (InviteWindow* window : openWindows()) {
        if (window->playerName() == name)
            return window;
    }
    return nullptr;
}

QList<InviteWindow*> Invitations::invitationsOf(const QString& name) const
{
    QList<InviteWindow*> offering;
    for (InviteWindow* window : openWindows()) {
        if (window->playerName() == name && !window->isResumeOnly())
            offering.append(window);
    }
    return offering;
}

std::optional<QString> Invitations::ratingOf(const QString& name) const
{
    const QList<InviteWindow*> offering = invitationsOf(name);
    if (offering.isEmpty())
        return std::nullopt;
    // The oldest offering window's rating answers for the player.
    return offering.front()->ratingText();
}

void Invitations::showSavedCount(const QString& name, const QString& count, bool highlight)
{
    for (InviteWindow* window : invitationsOf(name))
        window->showSavedCount(count, highlight);
}

void Invitations::showWhoisFacts(const QString& name, const QString& rating, const QString& experience)
{
    // Only the oldest offering window gets the whois facts.
    if (const QList<InviteWindow*> offering = invitationsOf(name); !offering.isEmpty())
        offering.front()->setRatingAndExperience(rating, experience);
}

void Invitations::markResumeOnly()
{
    for (InviteWindow* window : openWindows()) {
        // Only the oldest window not yet resume-only changes; each call marks one more.
        if (!window->isResumeOnly()) {
            window->makeResumeOnly();
            return;
        }
    }
}

// A window may be closed from inside its own click (the offline match it started runs
// there), so it is deleted once control is back in the event loop.
void Invitations::retire(InviteWindow* window)
{
    windows_.removeAll(window);
    // Null entries are windows already deleted; pruning keeps retired_ from growing.
    retired_.removeAll(nullptr);
    retired_.append(window);
    if (current_ == window)
        current_.clear();
    // Cut before hiding, so a retired window's late signals can no longer clear current_ or close
    // other windows.
    window->disconnect(&receiver_);
    window->hide();
    window->deleteLater();
}

void Invitations::closeAll()
{
    for (InviteWindow* window : openWindows())
        retire(window);
    // The retires removed every live entry; clearing drops any null entries left.
    windows_.clear();
}
