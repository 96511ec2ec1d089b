#pragma once
// The one-line commands and toggles of the tool bar and the Action menu. Each command
// is a row of a table: which it is, its tool tip or caption, the exact text it sends
// and the guard under which it sends. A few rows have a rule of their own
// (greedy bear-offs, refresh, away, notify, ready).
#include "game/checkers.h"
#include "game/dead_cube.h"
#include <QString>
#include <cstddef>
#include <functional>
#include <span>

class ServerLink;
class Reporter;
class ServerPaneUi;
struct SessionFlags;
class Match;

// Exact texts sent to the server; trailing blanks are part of them.
namespace command_text {
inline const QString& toggleDouble = kToggleDoubleLine;
inline const QString toggleGreedy = QStringLiteral("toggle greedy");
inline const QString board = QStringLiteral("board ");
inline const QString toggleReady = QStringLiteral("toggle ready ");
inline const QString back = QStringLiteral("back ");
inline const QString join = QStringLiteral("join ");
inline const QString leave = QStringLiteral("leave ");
inline const QString toggleNotify = QStringLiteral("toggle notify");
inline const QString toggleReport = QStringLiteral("toggle report");
inline const QString toggleMoreboards = QStringLiteral("toggle moreboards ");
inline const QString setBoardstyle3 = QStringLiteral("set boardstyle 3 ");
inline const QString unwatch = QStringLiteral("unwatch");
inline const QString showWatchers = QStringLiteral("show watchers ");
inline const QString showSaved = QStringLiteral("show saved ");
inline const QString showSavedCount = QStringLiteral("show savedcount ");
}

// Asks the user for the away message ("Toggle Away" while online and not away); an
// open prompt is raised.
class AwayPrompt {
public:
    virtual ~AwayPrompt() = default;
    virtual void openAwayDialog() = 0;
};

// What the commands are built from: the doors they use, the away prompt, and what the
// session's wiring does for the notify check mark.
struct CommandsParts {
    ServerLink& server;
    SessionFlags& flags;
    Match& game;
    Reporter& reporter;
    ServerPaneUi& terminal;
    AwayPrompt& away;
    std::function<void(bool checked)> showNotifyChecked;
};

// True when a white checker still stands in the way of black's bear-off: on its bar,
// or on a point below black's rearmost checker (26 while black is on the bar, so then
// every white checker counts, the borne-off ones on 25 included).
bool hasGreedyContact(const CheckerArray& black, const CheckerArray& white);

class Commands {
public:
    // What the table offers, one row each and in this order: a tool button's command and
    // its menu item's are rows of their own, for the tool tip and the caption differ.
    enum class Command {
        AutoRollButton, GreedyButton, Greedy, RefreshButton, Refresh, ReadyButton, Ready, Away, Join, Leave,
        Notify, Report, ToggleMoreboards, SetBoardstyle, StopWatch, Watchers, Saved,
    };
    static constexpr std::size_t kCommandCount = std::size_t(Command::Saved) + 1;
    enum class Guard {
        Connected,             // sent when connected, else nothing
        ConnectedWhilePlaying, // and only while a match is played
        Greedy,                // no contact, then connected
        Refresh,               // resets the move entry first; a note when not connected
        Ready,                 // the server link's toggle: once until the server answers
        Away,                  // online; "back " or the away dialog
        Notify,                // connected; then the check mark flips
        StopWatch,             // connected, and the watch ends; else a message box
    };
    struct Row {
        Command command;
        const char* label;     // tool tip of a button, caption of a menu item
        const char* shortcut;  // empty when none
        const QString* text;   // the line sent
        Guard guard;
    };
    static std::span<const Row> table();

    explicit Commands(CommandsParts parts);

    void trigger(Command command);

    void refreshBoard();       // also run by the output filter

private:
    void run(const Row& row);

    CommandsParts parts_;
};
