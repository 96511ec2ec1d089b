#include "session/commands.h"

#include "game/match.h"
#include "base/reporter.h"
#include "base/server_link.h"
#include "session/session_flags.h"
#include "base/server_pane_ui.h"

#include <algorithm>
#include <array>

namespace {

const QString greedyWithContact = QStringLiteral("Greedy Bearoff  with contact ?.. Not a good idea");
const QString notOpen = QStringLiteral("Connection to Fibs is not open");

using C = Commands::Command;
using G = Commands::Guard;
namespace t = command_text;

constexpr std::array<Commands::Row, Commands::kCommandCount> rows{{
    {C::AutoRollButton, "Toggle Auto Roll", "", &t::toggleDouble, G::Connected},
    {C::GreedyButton, "Toggle Greedy", "", &t::toggleGreedy, G::Greedy},
    {C::Greedy, "Toggle Greedy", "", &t::toggleGreedy, G::Greedy},
    {C::RefreshButton, "Refresh the board position.", "", &t::board, G::Refresh},
    {C::Refresh, "Refresh Board", "", &t::board, G::Refresh},
    {C::ReadyButton, "Toggle Ready", "", &t::toggleReady, G::Ready},
    {C::Ready, "Toggle Ready", "", &t::toggleReady, G::Ready},
    {C::Away, "Toggle Away", "", &t::back, G::Away},
    {C::Join, "Join", "", &t::join, G::ConnectedWhilePlaying},
    {C::Leave, "Leave", "", &t::leave, G::ConnectedWhilePlaying},
    {C::Notify, "Toggle Notify", "", &t::toggleNotify, G::Notify},
    {C::Report, "Toggle Report", "", &t::toggleReport, G::Connected},
    {C::ToggleMoreboards, "Toggle MoreBoards", "", &t::toggleMoreboards, G::Connected},
    {C::SetBoardstyle, "Set Boardstyle 3", "", &t::setBoardstyle3, G::Connected},
    {C::StopWatch, "Stop Watching", "", &t::unwatch, G::StopWatch},
    {C::Watchers, "Show Watchers", "Ctrl+W", &t::showWatchers, G::Connected},
    {C::Saved, "Show Dropped games", "Ctrl+S", &t::showSaved, G::Connected},
}};

// A command finds its row by its place.
constexpr bool inCommandOrder()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].command != Commands::Command(i))
            return false;
    return true;
}
static_assert(inCommandOrder(), "one row per command, in the order of Commands::Command");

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
    : parts_(std::move(parts))
{
}

void Commands::trigger(Command command)
{
    run(rows[std::size_t(command)]);
}

void Commands::run(const Row& row)
{
    const bool connected = parts_.server.isConnected();
    switch (row.guard) {
    case Guard::Connected:
        if (connected)
            parts_.server.sendLine(*row.text);
        break;
    case Guard::ConnectedWhilePlaying:
        if (connected && parts_.game.state().isPlaying)
            parts_.server.sendLine(*row.text);
        break;
    case Guard::Greedy:
        if (hasGreedyContact(parts_.game.state().blackCheckers, parts_.game.state().whiteCheckers))
            parts_.reporter.message(greedyWithContact);
        else if (connected)
            parts_.server.sendLine(*row.text);
        break;
    case Guard::Refresh:
        refreshBoard();
        break;
    case Guard::Ready:
        parts_.server.toggleReady();
        break;
    case Guard::Away:
        // The server's answers set and clear the away state, never this toggle.
        if (!parts_.flags.isOnline)
            break;
        if (parts_.flags.isAway)
            parts_.server.sendLineUnchecked(*row.text);
        else
            parts_.away.openAwayDialog();
        break;
    case Guard::Notify:
        if (connected) {
            parts_.server.sendLine(*row.text);
            parts_.flags.notifyChecked = !parts_.flags.notifyChecked;
            if (parts_.showNotifyChecked)
                parts_.showNotifyChecked(parts_.flags.notifyChecked);
        }
        break;
    case Guard::StopWatch:
        // The watch ends with the line: its timer stops asking about the watched player.
        if (connected) {
            if (parts_.server.sendLine(*row.text))
                parts_.game.change(MatchChange::WatchStopped);
        } else
            parts_.reporter.message(notOpen);
        break;
    }
}

void Commands::refreshBoard()
{
    // The next board line from the server is taken as a fresh position.
    parts_.game.change(MatchChange::BoardAskedAgain);
    if (parts_.server.isConnected())
        parts_.server.sendLine(command_text::board);
    else
        parts_.terminal.showTerminal(notOpen);
}
