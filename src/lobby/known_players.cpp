#include "lobby/known_players.h"
#include "lobby/log.h"
#include "base/text_file.h"
#include <QDir>
#include <QFile>
#include <functional>

namespace {

QString listPath(const QString& dataFolder, const char16_t* file)
{
    return QDir(dataFolder).filePath(QString::fromUtf16(file));
}

// The lines of a list file, without their line ends; what could be read when the
// read fails part way.
QStringList readLines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            break;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromLatin1(line));
    }
    return lines;
}

} // namespace

void loadGagList(KnownPlayers& lists, const QString& dataFolder)
{
    lists.gagList = readLines(listPath(dataFolder, kGagListFile));
}

bool isGagged(const KnownPlayers& lists, const QString& name)
{
    return name.isEmpty() || lists.gagList.contains(name);
}

void resetLists(KnownPlayers& lists)
{
    lists.opponentStats.clear();
    lists.friendsList.clear();
    lists.friendsLoaded = false;
    lists.shouterStyles.clear();
}

void loadFriendsFile(KnownPlayers& lists, const QString& dataFolder)
{
    lists.friendsList.clear();
    const QString path = listPath(dataFolder, kFriendsFile);
    bool quoted = false;
    for (const QString& line : readLines(path)) {
        // Only a line wrapped in quotes is of the older form; a quote anywhere else is
        // part of what the user wrote and stays.
        const bool wrapped = line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"');
        quoted = quoted || wrapped;
        const QString name = wrapped ? line.mid(1, line.size() - 2) : line;
        if (!name.isEmpty())
            lists.friendsList.append(name);
    }
    if (!quoted)
        return;
    if (const QString failure = replaceFile(path, crlfLines(lists.friendsList)); !failure.isEmpty())
        qCWarning(lcLobby) << "friends file not rewritten:" << path << failure;
}

void loadFriendsList(KnownPlayers& lists, const QString& dataFolder)
{
    if (lists.friendsLoaded)
        return;
    const QStringList lines = readLines(listPath(dataFolder, kFriendsFile));
    if (lines.isEmpty())
        return;
    lists.friendsList.append(lines);
    lists.friendsLoaded = true;
}

bool isFriend(const KnownPlayers& lists, const QString& name)
{
    return lists.friendsLoaded && lists.friendsList.contains(name);
}

namespace {

// One list over its file, as the changes above treat it.
struct ListFile {
    NameList& list;
    bool& unsaved;
    QString path;
};

// The file takes the list whole; the change waits no more once it did.
QString writeWhole(const ListFile& file)
{
    const QString failure = replaceFile(file.path, crlfLines(file.list));
    file.unsaved = !failure.isEmpty();
    return failure;
}

QString addName(const ListFile& file, const QString& name, const std::function<void()>& loadFirst)
{
    if (file.unsaved) {
        file.list.append(name);
        return writeWhole(file);
    }
    const QString failure = appendLines(file.path, {name});
    if (!failure.isEmpty()) {
        loadFirst();
        file.list.append(name);
        file.unsaved = true;
    }
    return failure;
}

ListFile friendsFile(KnownPlayers& lists, const QString& dataFolder)
{
    return {lists.friendsList, lists.friendsUnsaved, listPath(dataFolder, kFriendsFile)};
}

ListFile gagFile(KnownPlayers& lists, const QString& dataFolder)
{
    return {lists.gagList, lists.gagUnsaved, listPath(dataFolder, kGagListFile)};
}

} // namespace

QString addFriend(KnownPlayers& lists, const QString& dataFolder, const QString& name)
{
    return addName(friendsFile(lists, dataFolder), name, [&] {
        loadFriendsList(lists, dataFolder);
        lists.friendsLoaded = true;
    });
}

QString addGagged(KnownPlayers& lists, const QString& dataFolder, const QString& name)
{
    return addName(gagFile(lists, dataFolder), name, [] {});
}

QString removeFriend(KnownPlayers& lists, const QString& dataFolder, const QString& name)
{
    lists.friendsList.removeAll(name);
    return writeWhole(friendsFile(lists, dataFolder));
}

QString saveUnsavedLists(KnownPlayers& lists, const QString& dataFolder)
{
    QStringList failures;
    for (const ListFile& file : {friendsFile(lists, dataFolder), gagFile(lists, dataFolder)}) {
        if (file.unsaved) {
            if (const QString failure = writeWhole(file); !failure.isEmpty())
                failures.append(failure);
        }
    }
    return failures.join(QLatin1Char('\n'));
}
