#include "dialogs/dialog_menus.h"
#include "base/file_exists.h"
#include "dialogs/web_pages.h"
#include "base/reporter.h"
#include <QDir>
#include <QFile>

namespace {

constexpr MenuItem editItems[] = {
    {"mnuEditFriends", "Edit Friends.txt"}, {"mnuEditKibitz", "Edit Kibitz.txt"},
    {"mnuEditShouts", "Edit Shouts.txt"},   {"mnuEditServer", "Edit Server.txt"},
    {"mnuEditGag", "Edit gaglist.txt"},     {"mnuEditBots", "Edit bots.txt"},
    {"mnuEditStats", "View Stats"},
};
constexpr MenuItem optionItems[] = {{"mnuPreference", "Preferences"}};
constexpr MenuItem moreGamesItems[] = {
    {"mnuMoneyPlay", "Online Backgammon for money"}, {"mnuPoker", "Poker"},
    {"mnuGin", "Gin Rummy"},                         {"mnusport", "Sports Bet"},
    {"mnuVideopoker", "Video Poker"},                {"mnuBlackjack", "Blackjack "},
};
constexpr MenuItem helpItems[] = {
    {"mnuNotes", "Getting Started"}, {"mnuForum", "Support Forum"}, {"mnuChecUpdate", "Check for Updates"},
    {"mnuContact", "Contact"},       {"mnuAbout", "About Brenvoke"},
};
constexpr DialogMenu menus[] = {
    {"mnuEdit", "&Edit", editItems},
    {"mnuOptions", "&Options", optionItems},
    {"mnuMoreGames", "&More Games", moreGamesItems},
    {"mnuHelp", "&Help", helpItems},
};

constexpr ListFileItem listFiles[] = {
    {"mnuEditFriends", "friends.txt"}, {"mnuEditKibitz", "kibitz.txt"}, {"mnuEditShouts", "shouts.txt"},
    {"mnuEditServer", "server.txt"},   {"mnuEditGag", "gaglist.txt"},   {"mnuEditBots", "bots.txt"},
};

constexpr WebItem webPages[] = {
    {"mnuMoneyPlay", WebPage::OnlineBackgammon}, {"mnuPoker", WebPage::Poker},
    {"mnuGin", WebPage::Poker},                  {"mnusport", WebPage::Casino},
    {"mnuVideopoker", WebPage::Casino},          {"mnuBlackjack", WebPage::Casino},
    {"mnuNotes", WebPage::QuickStart},           {"mnuForum", WebPage::SupportForum},
    {"mnuContact", WebPage::Contact},
};

const QString kServerList = QStringLiteral("server.txt");
const QString kBotsList = QStringLiteral("bots.txt");

bool appendDefaultBots(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    QByteArray text;
    for (const QString& name : defaultBots())
        text += name.toLatin1() + "\r\n\r\n";
    return file.write(text) == text.size();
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
        // Appending, so an empty file receives the list too.
        if (!appendDefaultBots(path)) {
            reporter.message(QStringLiteral("The file \"%1\" cannot be written.").arg(path), QString(),
                             Reporter::Icon::Exclamation);
            return;
        }
    }
    openOnDesktop(path, shell, reporter);
}
