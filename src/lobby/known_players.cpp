#include "lobby/known_players.h"
#include "lobby/log.h"
#include "base/text_file.h"
#include <QDir>
#include <QFile>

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
    return name.isEmpty() || lists.gagList.contains(name, Qt::CaseInsensitive);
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

QString appendListName(const QString& dataFolder, const char16_t* file, const QString& name)
{
    return appendLines(listPath(dataFolder, file), {name});
}

QString writeFriendsFile(const QString& dataFolder, const QStringList& names)
{
    return replaceFile(listPath(dataFolder, kFriendsFile), crlfLines(names));
}
