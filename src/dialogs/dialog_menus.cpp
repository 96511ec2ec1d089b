#include "dialogs/dialog_menus.h"
#include "base/file_exists.h"
#include "dialogs/web_pages.h"
#include "base/reporter.h"
#include "base/text_file.h"
#include <QDir>

namespace {

using D = DialogCommand;

constexpr MenuItem editItems[] = {
    {D::EditFriends, "Edit Friends.txt"}, {D::EditKibitz, "Edit Kibitz.txt"},
    {D::EditShouts, "Edit Shouts.txt"},   {D::EditServer, "Edit Server.txt"},
    {D::EditGag, "Edit gaglist.txt"},     {D::EditBots, "Edit bots.txt"},
    {D::EditStats, "View Stats"},
};
constexpr MenuItem optionItems[] = {{D::Preference, "Preferences"}};
constexpr MenuItem moreGamesItems[] = {
    {D::MoneyPlay, "Online Backgammon for money"}, {D::Poker, "Poker"},
    {D::Gin, "Gin Rummy"},                         {D::Sport, "Sports Bet"},
    {D::Videopoker, "Video Poker"},                {D::Blackjack, "Blackjack "},
};
constexpr MenuItem helpItems[] = {
    {D::Notes, "Getting Started"}, {D::Forum, "Support Forum"}, {D::ChecUpdate, "Check for Updates"},
    {D::Contact, "Contact"},       {D::About, "About Brenvoke"},
};
constexpr DialogMenu menus[] = {
    {"mnuEdit", "&Edit", editItems},
    {"mnuOptions", "&Options", optionItems},
    {"mnuMoreGames", "&More Games", moreGamesItems},
    {"mnuHelp", "&Help", helpItems},
};

constexpr bool menusHoldEachCommandInOrder()
{
    std::size_t next = 0;
    for (const DialogMenu& menu : menus)
        for (const MenuItem& item : menu.items)
            if (item.command != DialogCommand(next++))
                return false;
    return next == kDialogCommandCount;
}
static_assert(menusHoldEachCommandInOrder(), "every command in one menu, in the order of DialogCommand");

constexpr ListFileItem listFiles[] = {
    {D::EditFriends, "friends.txt"}, {D::EditKibitz, "kibitz.txt"}, {D::EditShouts, "shouts.txt"},
    {D::EditServer, "server.txt"},   {D::EditGag, "gaglist.txt"},   {D::EditBots, "bots.txt"},
};

constexpr WebItem webPages[] = {
    {D::MoneyPlay, WebPage::OnlineBackgammon}, {D::Poker, WebPage::Poker},
    {D::Gin, WebPage::Poker},                  {D::Sport, WebPage::Casino},
    {D::Videopoker, WebPage::Casino},          {D::Blackjack, WebPage::Casino},
    {D::Notes, WebPage::QuickStart},           {D::Forum, WebPage::SupportForum},
    {D::Contact, WebPage::Contact},
};

const QString kServerList = QStringLiteral("server.txt");
const QString kBotsList = QStringLiteral("bots.txt");

// The file is missing or empty, so appending the list is writing it whole. Returns
// the failure's description, empty on success.
QString writeDefaultBots(const QString& path)
{
    QByteArray text;
    for (const QString& name : defaultBots())
        text += name.toLatin1() + "\r\n\r\n";
    return replaceFile(path, text);
}

} // namespace

std::span<const DialogMenu> dialogMenus()
{
    return menus;
}

std::span<const ListFileItem> listFileItems()
{
    return listFiles;
}

std::span<const WebItem> webItems()
{
    return webPages;
}

const QStringList& defaultBots()
{
    static const QStringList names{
        QStringLiteral("parlorbot"),     QStringLiteral("MonteCarlo"),   QStringLiteral("bonehead"),
        QStringLiteral("gBOTworldclass"), QStringLiteral("BlunderBot"),  QStringLiteral("gBOTintermediate"),
        QStringLiteral("gBOTbeginner"),  QStringLiteral("gBOTexpert"),   QStringLiteral("GbotEGOIST"),
        QStringLiteral("gBOTadvanced"),  QStringLiteral("gBOTcasualplayer"),
    };
    return names;
}

void editListFile(const QString& dataFolder, const QString& fileName, ShellExecutor& shell, Reporter& reporter)
{
    const QString path = QDir(dataFolder).filePath(fileName);
    if (!fileExists(path)) {
        if (fileName == kServerList) {
            reporter.message(kNoServerList);
            return;
        }
        if (fileName != kBotsList)
            return;
        if (const QString failure = writeDefaultBots(path); !failure.isEmpty()) {
            reporter.message(failure, QString(), Reporter::Icon::Exclamation);
            return;
        }
    }
    openOnDesktop(path, shell, reporter);
}
