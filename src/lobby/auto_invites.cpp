#include "lobby/auto_invites.h"
#include "base/records.h"
#include "base/reporter.h"
#include "base/server_link.h"
#include "game/match.h"
#include "lobby/known_players.h"
#include "lobby/offered_length.h"
#include "lobby/opponent_stats.h"
#include <algorithm>

namespace {

const QString kCleared = QStringLiteral("Auto Invite has been cleared");
const QString kListTitle = QStringLiteral("Auto Invite List..");
const QString kClearedStatus = QStringLiteral("Auto Invite Cleared");
const QString kNoLength = QStringLiteral(" ");
const QString& kResume = kResumeLength;
const QString& kUnlimited = kUnlimitedLength;
const QString kRepBot = QStringLiteral("repbot");

} // namespace

void addAutoInvite(KnownPlayers& lists, const QString& name, const QString& length)
{
    // A number shows whatever it is; only a length of points is ever sent.
    const bool usable = isWholeNumber(length) || length == kResume || length == kUnlimited;
    lists.autoInviteList.push_back({name, usable ? length : kNoLength});
}

AutoInvites::AutoInvites(AutoInviteParts parts) : parts_(std::move(parts)) {}

void AutoInvites::add(const QString& name, const QString& length)
{
    addAutoInvite(parts_.lists, name, length);
}

QString AutoInvites::listText() const
{
    QString text;
    for (const AutoInvite& entry : parts_.lists.autoInviteList) {
        // A resume or an unlimited match shows no number.
        const QString length = isWholeNumber(entry.matchLength) ? entry.matchLength : kNoLength;
        text += entry.name + QStringLiteral("  ") + length + QStringLiteral("\r\n");
    }
    return text;
}

void AutoInvites::show()
{
    if (parts_.lists.autoInviteList.empty())
        parts_.reporter.message(kCleared);
    else
        parts_.reporter.message(listText(), kListTitle);
}

void AutoInvites::clear()
{
    parts_.lists.autoInviteList.clear();
    parts_.game.showStatus(kClearedStatus);
    show();
}

void AutoInvites::inviteBots(const QStringList& bots)
{
    std::vector<AutoInvite>& list = parts_.lists.autoInviteList;
    list.clear();
    const QString user = parts_.userName ? parts_.userName() : QString();
    for (const QString& bot : bots) {
        const OpponentStats* record = findOpponentStats(parts_.lists, bot);
        if (!record)
            list.push_back({bot, QStringLiteral("1")});
        else if (bot != user && bot != kRepBot)
            list.push_back({bot, QString::number(record->autoInviteLength)});
    }
    show();
}

void AutoInvites::playerReady(const QString& name)
{
    if (!parts_.server.isOnline() || !parts_.server.isConnected() || parts_.game.state().isPlaying)
        return;
    if (parts_.inviting && parts_.inviting())
        return;
    std::vector<AutoInvite>& list = parts_.lists.autoInviteList;
    const auto entry = std::find_if(list.begin(), list.end(), [&](const AutoInvite& e) {
        return e.name == name && readOfferedLength(e.matchLength);
    });
    if (entry == list.end())
        return;
    const OfferedLength offered = *readOfferedLength(entry->matchLength);
    // A resume first has the saved match's lines back in the log.
    if (offered.isResume())
        parts_.records.loadDropped(name);
    parts_.server.sendLine(inviteLine(name, offered));
    parts_.game.invitation({InvitationStep::Kind::AutoInviteSent, name, offered.length});
    if (parts_.markReady)
        parts_.markReady();
    // Invited once: every entry of his leaves the list.
    std::erase_if(list, [&](const AutoInvite& e) { return e.name == name; });
}
