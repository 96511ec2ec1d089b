#include "lobby/lobby_lists.h"
#include "lobby/log.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>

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

void loadGagList(LobbyLists& lists, const QString& dataFolder)
{
    lists.gagList = readLines(listPath(dataFolder, kGagListFile));
}

bool isGagged(const LobbyLists& lists, const QString& name)
{
    return lists.gagList.contains(name, Qt::CaseInsensitive);
}

void resetLists(LobbyLists& lists)
{
    lists.opponentStats.clear();
    lists.friendsList.clear();
    lists.shouterStyles.clear();
}

void loadFriendsFile(LobbyLists& lists, const QString& dataFolder)
{
    lists.friendsList.clear();
    const QString path = listPath(dataFolder, kFriendsFile);
    for (const QString& line : readLines(path)) {
        if (!line.contains(u'"'))
            continue;
        // The name stands between the line's first and last character (its quotes).
        const QString name = line.mid(1, line.size() - 2);
        if (!name.isEmpty())
            lists.friendsList.append(name);
    }
    if (lists.friendsList.isEmpty())
        return;
    QByteArray text;
    for (const QString& name : std::as_const(lists.friendsList))
        text += name.toLatin1() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        qCWarning(lcLobby) << "friends file not rewritten:" << path << file.errorString();
}
