#include "lobby/canned_talk.h"
#include "base/text_file.h"
#include "base/file_exists.h"
#include "base/reporter.h"
#include "base/server_link.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"
#include "game/game_state.h"
#include "platform/shell_executor.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

namespace {

struct MenuSpec {
    const char* object;
    const char* title;
    const char* itemName;
    const char* firstCaption;   // item 0 before any file filled it
    int items;
    int filled;                 // how many lines of the file the menu takes
    const char* file;
    const char* editEntry;      // the line that opens the file instead
};
constexpr MenuSpec kMenus[] = {
    {"mnuKibitz1", "&Kibitz", "mnukibitz", "Usage (FIBS) online", 21, 21, "kibitz.txt", "Edit Kibitz.txt"},
    {"mnuShout1", "&Shouts", "mnuShouts", "Usage (FIBS) online", 20, 19, "shouts.txt", "Edit Shouts.txt"},
    // Each menu of the bar has an access key of its own: Shouts has S.
    {"mnuServer1", "Se&rver", "mnuServer", "Usage FIBS Online", 10, 10, "server.txt", "Edit server.txt"},
    {"mnuSoundS", "So&unds", "mnuSoundSelect", "Extra Sound effects (online)", 40, 0, nullptr, nullptr},
};

const MenuSpec& spec(CannedTalk::Menu which)
{
    return kMenus[int(which)];
}

// A canned-line file that cannot be read: its own file and menu are named, and the menu
// keeps what it showed.
const QString kLoadFailure = QStringLiteral(" The %1 menu keeps the lines it had.");
const QString kTalkingWavsOff = QStringLiteral("Enable talking wavs in Sound Preferences to use this feature");
constexpr char kPlayerName[] = "playername";
constexpr char kDateTime[] = "datetime";

QString replaceAll(const QString& text, QLatin1String placeholder, const QString& by)
{
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(placeholder, from, Qt::CaseInsensitive)) {
        out += QStringView(text).mid(from, at - from);
        out += by;
        from = at + placeholder.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

// The lines of a canned-line file: CR LF, a lone CR or a lone LF ends a line.
std::optional<QStringList> readCannedLines(const QString& path, QString* failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = cannotRead(path, file.errorString()) + QLatin1Char('.');
        return std::nullopt;
    }
    const QString text = QString::fromLatin1(file.readAll());
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QString replacePlayerName(const QString& text, const QString& name)
{
    return replaceAll(text, QLatin1String(kPlayerName), name);
}

QString replaceDateTime(const QString& text, const QTime& time)
{
    const QString shown = QLatin1Char(' ') + QLocale::c().toString(time, QStringLiteral("hh:mm:ss AP")) + QLatin1Char(' ');
    return replaceAll(text, QLatin1String(kDateTime), shown);
}

CannedTalk::CannedTalk(CannedParts parts, QWidget* menuParent)
    : QObject(menuParent), parts_(std::move(parts))
{
    for (int m = 0; m < 4; ++m) {
        const MenuSpec& s = kMenus[m];
        auto* menu = new QMenu(QString::fromLatin1(s.title), menuParent);
        menu->setObjectName(QString::fromLatin1(s.object));
        for (int i = 0; i < s.items; ++i) {
            QAction* item = menu->addAction(i == 0 ? QString::fromLatin1(s.firstCaption) : QString());
            item->setObjectName(QString::fromLatin1(s.itemName) + QString::number(i));
            item->setVisible(i == 0);
            connect(item, &QAction::triggered, this, [this, m, i] { choose(Menu(m), i); });
        }
        menus_[m] = menu;
    }
}

QMenu* CannedTalk::menu(Menu which) const
{
    return menus_[int(which)];
}

void CannedTalk::load()
{
    for (Menu which : {Menu::Kibitz, Menu::Shouts, Menu::Server})
        loadMenu(which);
}

void CannedTalk::loadMenu(Menu which)
{
    const MenuSpec& s = spec(which);
    QString failure;
    const auto lines = readCannedLines(QDir(parts_.dataFolder).filePath(QString::fromLatin1(s.file)), &failure);
    if (!lines) {
        const QString text = failure + kLoadFailure.arg(QString::fromLatin1(s.title).remove(QLatin1Char('&')));
        if (!reported_.contains(text)) {
            reported_.insert(text);
            parts_.terminal.showTerminal(text);
        }
        return;
    }
    const QList<QAction*> items = menu(which)->actions();
    for (int i = 0; i < s.items; ++i) {
        const bool filled = i < s.filled && i < lines->size();
        if (filled)
            items[i]->setText((*lines)[i]);
        else if (i == 0)
            items[i]->setText(QString::fromLatin1(s.firstCaption));
        // A file shorter than the menu leaves no line of an earlier, longer file behind.
        items[i]->setVisible(filled || i == 0);
    }
}

void CannedTalk::choose(Menu which, int index)
{
    const QList<QAction*> items = menu(which)->actions();
    if (index < 0 || index >= items.size())
        return;
    const QString caption = items[index]->text();
    switch (which) {
    case Menu::Kibitz:
        chooseKibitz(caption);
        break;
    case Menu::Shouts:
        chooseShout(caption);
        break;
    case Menu::Server:
        chooseServer(caption);
        break;
    case Menu::Sounds:
        chooseSound(caption);
        break;
    }
}

void CannedTalk::openFile(Menu which)
{
    parts_.shell().runShellExecute(QDir(parts_.dataFolder).filePath(QString::fromLatin1(spec(which).file)));
}

std::optional<QString> CannedTalk::withPlayerName(Menu which, const QString& caption)
{
    // Offline, and for its edit entry, the menu opens its own file.
    if (!parts_.server.isOnline() || caption == QLatin1String(spec(which).editEntry)) {
        openFile(which);
        return std::nullopt;
    }
    // The placeholder is looked for as written, filled in whatever its letter case.
    return caption.contains(QLatin1String(kPlayerName)) ? replacePlayerName(caption, parts_.game.tokenPlayer)
                                                        : caption;
}

void CannedTalk::chooseKibitz(const QString& caption)
{
    if (!parts_.kibitzBoxVisible())
        return;
    std::optional<QString> text = withPlayerName(Menu::Kibitz, caption);
    if (!text)
        return;
    if (text->contains(QLatin1String(kDateTime)))
        text = replaceDateTime(*text, parts_.clock().time());
    parts_.server.sendLine(QStringLiteral("k ") + *text + QLatin1Char(' '));
}

void CannedTalk::chooseServer(const QString& caption)
{
    if (const std::optional<QString> text = withPlayerName(Menu::Server, caption))
        parts_.putInTypingBox(*text, TypedLine::ServerCommand);
}

void CannedTalk::chooseShout(const QString& caption)
{
    if (!parts_.server.isOnline())
        return;
    if (caption == QLatin1String(spec(Menu::Shouts).editEntry))
        openFile(Menu::Shouts);
    else
        parts_.putInTypingBox(caption, TypedLine::Shout);
}

void CannedTalk::chooseSound(const QString& caption)
{
    if (parts_.settings.prfDisableSounds)
        return;
    if (!parts_.settings.prfTalkingWavs) {
        parts_.reporter.message(kTalkingWavsOff);
        return;
    }
    // Only a plain file name of the talking wavs folder, never a path.
    if (caption.isEmpty() || QFileInfo(caption).fileName() != caption || caption.contains(QLatin1Char('\\')))
        return;
    const QString path = QDir(parts_.programFolder).filePath(QStringLiteral("talking wavs/") + caption);
    if (fileExists(path) && parts_.server.isOnline())
        parts_.server.sendLine(QStringLiteral("k ") + caption);
}
