#pragma once
// The commands of the player popup menu: each acts on the player picked by the right
// press that opened the menu (a grid row or the opponent's name label), never on an
// earlier selection. They send one line about him to the server, open the invitation
// window or a private chat, or start a message in the typing box.
#include "lobby/player_row.h"
#include <QString>
#include <functional>

class PlayerPanel;
class ServerLink;
class TalkCommands;

struct PlayerCommandsParts {
    ServerLink& server;
    TalkCommands& talk;
    PlayerPanel& players;       // who was picked, and the rows of the player list
    QString& whoSays;           // the player named last for a private chat
    // The invitation window for a player's row.
    std::function<void(const PlayerRow& row)> openInvitation;
};

// What the reputation bot is asked about the player.
enum class RepBotRequest { List, Ask, Vouch, Complain, Withdraw };

class PlayerCommands {
public:
    explicit PlayerCommands(PlayerCommandsParts parts);

    void invite();
    void watch();
    void whois();
    void look();
    void chat();
    void message();
    void repBot(RepBotRequest request);

    // A right press on the opponent's name label picks the player it names; false (no
    // menu) when it names nobody.
    bool pickOpponentLabel(const QString& caption);
    // A double click on the label opens a private chat with the player it names.
    void chatWithOpponentLabel(const QString& caption);

private:
    QString name() const;
    void sendAbout(const QString& command);

    PlayerCommandsParts parts_;
};
