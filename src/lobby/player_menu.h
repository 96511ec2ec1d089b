#pragma once
// The player popup menu ("Player List"): the commands for the player a right press
// picked. Items the main window already holds as commands (they follow the online
// state there) are taken from it; the others are the menu's own.
#include <QMenu>
#include <array>
#include <functional>

class PlayerCommands;
class PlayerPanel;

enum class PlayerMenuItem {
    Invite, Watch, Whois, Look, Chat, Message, Ignore,
    RepbotList, RepBotAsk, RepbotVouch, RepbotComplain, RepbotWithdraw, Repbot,
    ListAddBuddy, ListRefresh,
};

struct PlayerMenuParts {
    PlayerCommands& commands;
    PlayerPanel& players;                  // Ignore, Friends (Add/Remove), Refresh
    // The main window's command for an item, or null when it has none.
    std::function<QAction*(PlayerMenuItem)> windowCommand = {};
    // Makes the main window's command for that item run the handler.
    std::function<void(PlayerMenuItem, std::function<void()> handler)> connectWindowCommand = {};
};

class PlayerMenu : public QMenu {
    Q_OBJECT
public:
    explicit PlayerMenu(PlayerMenuParts parts, QWidget* parent = nullptr);

    QAction* item(PlayerMenuItem which) const { return items_[std::size_t(which)]; }

private:
    QAction* makeItem(PlayerMenuItem which, const char* name, const char* caption, std::function<void()> handler);

    PlayerMenuParts parts_;
    std::array<QAction*, std::size_t(PlayerMenuItem::ListRefresh) + 1> items_{};
};
