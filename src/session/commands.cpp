#include "session/commands.h"

#include "game/match.h"
#include "base/reporter.h"
#include "base/server_link.h"
#include "session/session_flags.h"
#include "base/terminal_sink.h"

#include <algorithm>
#include <array>

namespace {

const QString greedyWithContact = QStringLiteral("Greedy Bearoff  with contact ?.. Not a good idea");
const QString notOpen = QStringLiteral("Connection to Fibs is not open");

using G = Commands::Guard;
namespace t = command_text;

const std::array<Commands::Row, 17> rows{{
    {"cmdDouble2", "Toggle Auto Roll", "", &t::toggleDouble, G::Connected},
    {"cmdgreedy", "Toggle Greedy", "", &t::toggleGreedy, G::Greedy},
    {"mnuGreedy", "Toggle Greedy", "", &t::toggleGreedy, G::Greedy},
    {"cmdRefresh", "Refresh the board position.", "", &t::board, G::Refresh},
    {"mnuRefresh", "Refresh Board", "", &t::board, G::Refresh},
    {"cmdToggleReady", "Toggle Ready", "", &t::toggleReady, G::Ready},
    {"mnuReady", "Toggle Ready", "", &t::toggleReady, G::Ready},
    {"mnuAway", "Toggle Away", "", &t::back, G::Away},
    {"mnuJoin", "Join", "", &t::join, G::ConnectedWhilePlaying},
    {"mnuLeave", "Leave", "", &t::leave, G::ConnectedWhilePlaying},
    {"mnuNotify", "Toggle Notify", "", &t::toggleNotify, G::Notify},
    {"mnuReport", "Toggle Report", "", &t::toggleReport, G::Connected},
    {"mnuToggleMoreboards", "Toggle MoreBoards", "", &t::toggleMoreboards, G::Connected},
    {"mnuSetBoardstyle", "Set Boardstyle 3", "", &t::setBoardstyle3, G::Connected},
    {"mnuStopWatch", "Stop Watching", "", &t::unwatch, G::StopWatch},
    {"mnuWatchers", "Show Watchers", "Ctrl+W", &t::showWatchers, G::Connected},
    {"mnuSaved", "Show Dropped games", "Ctrl+S", &t::showSaved, G::Connected},
}};

} // namespace

bool hasGreedyContact(const CheckerArray& black, const CheckerArray& white)
{
    int far = 0;
    for (const CheckerRecord& c : black)
        if (c.point != place::BlackTray && c.point > far)
            far = c.point;
    return std::any_of(white.begin(), white.end(), [far](const CheckerRecord& c) {
        return c.point == place::WhiteBar || c.point < far;
    });
}

std::span<const Commands::Row> Commands::table()
{
    return rows;
}

Commands::Commands(CommandsParts parts)
    : p_(std::move(parts))
{
}

bool Commands::trigger(const QString& control)
{
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const Row& r) { return control == QLatin1String(r.control); });
    if (row == rows.end())
        return false;
    run(*row);
    return true;
}

void Commands::run(const Row& row)
{
    const bool connected = p_.server.isConnected();
    switch (row.guard) {
    case Guard::Connected:
        if (connected)
            p_.server.sendLine(*row.text);
        break;
    case Guard::ConnectedWhilePlaying:
        if (connected && p_.game.state().isPlaying)
            p_.server.sendLine(*row.text);
        break;
    case Guard::Greedy:
        if (hasGreedyContact(p_.game.state().blackCheckers, p_.game.state().whiteCheckers))
            p_.reporter.message(greedyWithContact);
        else if (connected)
            p_.server.sendLine(*row.text);
        break;
    case Guard::Refresh:
        refreshBoard();
        break;
    case Guard::Ready:
        p_.server.toggleReady();
        break;
    case Guard::Away:
        // The server's answers set and clear the away state, never this toggle.
        if (!p_.flags.isOnline)
            break;
        if (p_.flags.isAway)
            p_.server.sendLineUnchecked(*row.text);
        else if (p_.openAwayDialog)
            p_.openAwayDialog();
        break;
    case Guard::Notify:
        if (connected) {
            p_.server.sendLine(*row.text);
            p_.flags.notifyChecked = !p_.flags.notifyChecked;
            if (p_.showNotifyChecked)
                p_.showNotifyChecked(p_.flags.notifyChecked);
        }
        break;
    case Guard::StopWatch:
        if (connected)
            p_.server.sendLine(*row.text);
        else
            p_.reporter.message(notOpen);
        break;
    }
}

void Commands::refreshBoard()
{
    // The next board line from the server is taken as a fresh position.
    p_.game.takeFreshPosition();
    p_.game.resetMoveEntry();
    p_.game.recountPips();
    if (p_.server.isConnected())
        p_.server.sendLine(command_text::board);
    else
        p_.terminal.showTerminal(notOpen);
}
