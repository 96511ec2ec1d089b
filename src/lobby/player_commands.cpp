#include "lobby/player_commands.h"
#include "base/server_link.h"
#include "lobby/player_panel.h"
#include "lobby/talk_commands.h"

namespace {

const QString kWatch = QStringLiteral("watch ");
const QString kWhois = QStringLiteral("whois ");
const QString kLook = QStringLiteral("look ");
const QString kTellRepBot = QStringLiteral("tell RepBot ");
const QString kMessage = QStringLiteral("message ");

QString repBotWord(RepBotRequest request)
{
    switch (request) {
    case RepBotRequest::List: return QStringLiteral("list ");
    case RepBotRequest::Ask: return QStringLiteral("ask ");
    case RepBotRequest::Vouch: return QStringLiteral("vouch ");
    case RepBotRequest::Complain: return QStringLiteral("complain ");
    case RepBotRequest::Withdraw: return QStringLiteral("withdraw ");
    }
    return QString();
}

} // namespace

PlayerCommands::PlayerCommands(PlayerCommandsParts parts) : parts_(std::move(parts)) {}

QString PlayerCommands::name() const
{
    return parts_.players.picked().whoSelected;
}

void PlayerCommands::invite()
{
    const std::optional<PlayerRow>& row = parts_.players.picked().thePlayerRow;
    if (row && parts_.openInvitation)
        parts_.openInvitation(*row);
}

// Every line about the player needs a player and a connected session.
void PlayerCommands::sendAbout(const QString& command)
{
    if (name().isEmpty() || !parts_.server.isOnline() || !parts_.server.isConnected())
        return;
    parts_.server.sendLine(command);
}

void PlayerCommands::watch()
{
    sendAbout(kWatch + name());
}

void PlayerCommands::whois()
{
    sendAbout(kWhois + name() + QLatin1Char(' '));
}

void PlayerCommands::look()
{
    sendAbout(kLook + name() + QLatin1Char(' '));
}

void PlayerCommands::repBot(RepBotRequest request)
{
    sendAbout(kTellRepBot + repBotWord(request) + name() + QLatin1Char(' '));
}

void PlayerCommands::chat()
{
    if (name().isEmpty())
        return;
    parts_.whoSays = name();
    parts_.talk.openChat(name().trimmed());
}

// With nobody picked the command waits in the typing box for the name and the text.
void PlayerCommands::message()
{
    parts_.talk.putCommandInTypingBox(name().isEmpty() ? kMessage : kMessage + name() + QLatin1Char(' '));
}

bool PlayerCommands::pickOpponentLabel(const QString& caption)
{
    if (caption.trimmed().isEmpty())
        return false;
    parts_.whoSays = caption;
    parts_.players.pickPlayer(caption);
    return true;
}

void PlayerCommands::chatWithOpponentLabel(const QString& caption)
{
    if (caption.trimmed().isEmpty())
        return;
    parts_.whoSays = caption;
    parts_.talk.openChat(caption.trimmed());
}
