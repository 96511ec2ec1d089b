#pragma once
// The menus of ready-made lines: Kibitz, Shouts and Server, read from the data folder's
// "kibitz.txt", "shouts.txt" and "server.txt" each time the user goes online, and the
// Sounds menu. A canned kibitz is sent at once, with "playername" and "datetime"
// filled in; a canned shout or server line goes into the typing box for the user to
// finish. Each file loads on its own: one that cannot be read leaves its menu as it
// was, the others still load, and the failure is told once in the server pane.
#include "lobby/typed_talk.h"
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QWidget;
class Reporter;
class ServerLink;
class ShellExecutor;
class ServerPaneUi;
struct MatchFlags;
struct Settings;

// Every "playername", in any letter case, becomes the name; the name is not searched again.
QString replacePlayerName(const QString& text, const QString& name);
// Every "datetime", in any letter case, becomes a blank, the time as "hh:mm:ss AM" on
// the 12-hour clock, and a blank.
QString replaceDateTime(const QString& text, const QTime& time);

struct CannedParts {
    ServerLink& server;
    Reporter& reporter;
    ServerPaneUi& terminal;
    std::function<ShellExecutor&()> shell;
    const Settings& settings;
    const MatchFlags& game;                // tokenPlayer: whom "playername" names
    QString dataFolder;                    // the canned lines' files
    QString programFolder;                 // its "talking wavs"
    std::function<QDateTime()> clock;      // local time
    // The kibitz box is shown; a canned kibitz is sent only then.
    std::function<bool()> kibitzBoxVisible;
    // Puts a canned shout or server line into the typing box, to go out as what it is.
    std::function<void(const QString&, TypedLine)> putInTypingBox;
};

class CannedTalk : public QObject {
    Q_OBJECT
public:
    enum class Menu { Kibitz, Shouts, Server, Sounds };

    CannedTalk(CannedParts parts, QWidget* menuParent);

    QMenu* menu(Menu which) const;
    // The three files into their menus.
    void load();
    // The user picks item index of a menu.
    void choose(Menu which, int index);

private:
    void loadMenu(Menu which);
    void chooseKibitz(const QString& caption);
    void chooseServer(const QString& caption);
    void chooseShout(const QString& caption);
    void chooseSound(const QString& caption);
    void openFile(Menu which);
    // The caption with "playername" filled in; nothing when the menu opened its file.
    std::optional<QString> withPlayerName(Menu which, const QString& caption);

    CannedParts parts_;
    QMenu* menus_[4];
    QSet<QString> reported_;   // load failures already told
};
