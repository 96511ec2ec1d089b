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

AutoInvites::AutoInvites(AutoInviteParts doors) : d_(std::move(doors)) {}

void AutoInvites::add(const QString& name, const QString& length)
{
    // A number shows whatever it is; only a length of points is ever sent.
    const bool usable = isWholeNumber(length) || length == kResume || length == kUnlimited;
    d_.lists.autoInviteList.push_back({name, usable ? length : kNoLength});
}

QString AutoInvites::listText() const
{
    QString text;
    for (const AutoInvite& entry : d_.lists.autoInviteList) {
        // A resume or an unlimited match shows no number.
        const QString length = isWholeNumber(entry.matchLength) ? entry.matchLength : kNoLength;
        text += entry.name + QStringLiteral("  ") + length + QStringLiteral("\r\n");
    }
    return text;
}

void AutoInvites::show()
{
    if (d_.lists.autoInviteList.empty())
        d_.reporter.message(kCleared);
    else
        d_.reporter.message(listText(), kListTitle);
}

void AutoInvites::clear()
{
    d_.lists.autoInviteList.clear();
    d_.game.showStatus(kClearedStatus);
    show();
}

void AutoInvites::inviteBots(const QStringList& bots)
{
    std::vector<AutoInvite>& list = d_.lists.autoInviteList;
    list.clear();
    const QString user = d_.userName ? d_.userName() : QString();
    for (const QString& bot : bots) {
        const OpponentStats* record = findOpponentStats(d_.lists, bot);
        if (!record)
            list.push_back({bot, QStringLiteral("1")});
        else if (bot != user && bot != kRepBot)
            list.push_back({bot, QString::number(record->autoInviteLength)});
    }
    show();
}

void AutoInvites::playerReady(const QString& name)
{
    if (!d_.server.isOnline() || !d_.server.isConnected() || d_.game.state().isPlaying)
        return;
    if (d_.inviting && d_.inviting())
        return;
    std::vector<AutoInvite>& list = d_.lists.autoInviteList;
    const auto entry = std::find_if(list.begin(), list.end(), [&](const AutoInvite& e) {
        return e.name == name && readOfferedLength(e.matchLength);
    });
    if (entry == list.end())
        return;
    const OfferedLength offered = *readOfferedLength(entry->matchLength);
    // A resume first has the saved match's lines back in the log.
    if (offered.isResume())
        d_.records.loadDropped(name);
    d_.server.sendLine(inviteLine(name, offered));
    d_.game.autoInviteSent(name, offered.length);
    if (d_.markReady)
        d_.markReady();
    // Invited once: every entry of his leaves the list.
    std::erase_if(list, [&](const AutoInvite& e) { return e.name == name; });
}
