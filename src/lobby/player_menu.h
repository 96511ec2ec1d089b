#pragma once
// The player popup menu ("Player List"): the commands for the player a right press
// picked. Items the main window already holds as named commands (they follow the
// online state there) are taken from it; the others are the menu's own.
#include <QMenu>
#include <functional>

class PlayerCommands;
class PlayerPanel;

struct PlayerMenuDoors {
    PlayerCommands& commands;
    PlayerPanel& players;                  // Ignore, Friends (Add/Remove), Refresh
    // The main window's command of a name, or null when it has none.
    std::function<QAction*(const QString& name)> windowCommand = {};
    // Makes the main window's command of that name run the handler.
    std::function<void(const QString& name, std::function<void()> handler)> connectWindowCommand = {};
};

class PlayerMenu : public QMenu {
    Q_OBJECT
public:
    explicit PlayerMenu(PlayerMenuDoors doors, QWidget* parent = nullptr);

    // The item of a name ("mnuWatch", "mnuRepbotVouch", ...), or null.
    QAction* item(const QString& name) const;

private:
    QAction* makeItem(const char* name, const char* caption, std::function<void()> handler);

    PlayerMenuDoors d_;
    QList<QAction*> items_;
};
