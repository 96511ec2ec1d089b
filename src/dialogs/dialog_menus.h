#pragma once
// The Edit, Options, More Games and Help menus: their commands by name and caption, and
// what each one opens. The main window makes them; the dialogs' wiring makes them work.
#include "base/web_addresses.h"
#include <QString>
#include <QStringList>
#include <cstddef>
#include <span>

class Reporter;
class ShellExecutor;

// The commands of these menus, in the menu bar's order.
enum class DialogCommand {
    EditFriends, EditKibitz, EditShouts, EditServer, EditGag, EditBots, EditStats,
    Preference,
    MoneyPlay, Poker, Gin, Sport, Videopoker, Blackjack,
    Notes, Forum, ChecUpdate, Contact, About,
};
inline constexpr std::size_t kDialogCommandCount = std::size_t(DialogCommand::About) + 1;

struct MenuItem {
    DialogCommand command;
    const char* caption;
};

struct DialogMenu {
    const char* object;
    const char* title;     // "&" marks the access key
    std::span<const MenuItem> items;
};

// In the menu bar's order.
std::span<const DialogMenu> dialogMenus();

// Commands that stay out of sight.
inline constexpr DialogCommand kHiddenCommand = DialogCommand::MoneyPlay;

// The Edit menu's list files of the data folder.
struct ListFileItem {
    DialogCommand command;
    const char* fileName;
};
std::span<const ListFileItem> listFileItems();

// The web pages of the More Games and Help menus.
struct WebItem {
    DialogCommand command;
    WebPage page;
};
std::span<const WebItem> webItems();

inline const QString kNoServerList =
    QStringLiteral("Create a server.txt similar to kibitz.txt and shout.txt to use this feature");
// The names of the default bots list, each followed by an empty line in the file.
const QStringList& defaultBots();

// Opens a list file of the data folder in the desktop's text editor. A missing or empty
// file is left alone, except "server.txt", which asks the user to make one, and
// "bots.txt", which is written with the default list first.
void editListFile(const QString& dataFolder, const QString& fileName, ShellExecutor& shell, Reporter& reporter);
