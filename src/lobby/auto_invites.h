#pragma once
// The auto-invite list: players the user wants to play once they are ready, each with
// a match length. The invitation window adds them; the "Auto Invite" menu shows the
// list, empties it, or builds it from the bot names. When a who line shows a listed
// player ready, while the user is connected, plays no match and is inviting nobody,
// the invitation goes out once and the player leaves the list.
#include <QString>
#include <QStringList>
#include <functional>

class Match;
class Records;
class Reporter;
class ServerLink;
struct KnownPlayers;

struct AutoInviteParts {
    KnownPlayers& lists;
    ServerLink& server;
    Match& game;
    Records& records;                  // a resume first loads the saved match's lines
    Reporter& reporter;                // the list is shown in a message box
    std::function<bool()> inviting;    // an invitation window is open
    std::function<QString()> userName; // the login name
    std::function<void()> markReady;   // the user waits for an answer to an invitation
};

// The invitation window's entry on the list: length is its trimmed length text; a text
// that is not a number, "S" or "U" is kept as a single blank. Only a positive number of
// points, "S" and "U" are ever sent.
void addAutoInvite(KnownPlayers& lists, const QString& name, const QString& length);

class AutoInvites {
public:
    explicit AutoInvites(AutoInviteParts parts);

    // The invitation window's entry (addAutoInvite).
    void add(const QString& name, const QString& length);
    // The text the list shows: one "name  length" line per entry, CR LF after each;
    // empty when the list is.
    QString listText() const;

    // The menu's items.
    void show();
    void clear();
    // Rebuilds the list from the bot names, each with the length his statistics
    // record offers (1 without one); the user and "repbot" are left out.
    void inviteBots(const QStringList& bots);

    // A who line showed the player ready.
    void playerReady(const QString& name);

private:
    AutoInviteParts parts_;
};
