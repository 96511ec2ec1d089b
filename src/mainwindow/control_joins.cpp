#include "mainwindow/control_joins.h"
#include <algorithm>
#include <array>
#include <iterator>

namespace {

using C = Control;
using S = Commands::Command;
using D = DialogCommand;

constexpr ControlJoin joins[] = {
    // The session's: the tool buttons, then the menu items.
    {C::AutoRollButton, S::AutoRollButton},
    {C::GreedyButton, S::GreedyButton},
    {C::RefreshButton, S::RefreshButton},
    {C::ReadyButton, S::ReadyButton},
    {C::Greedy, S::Greedy},
    {C::Refresh, S::Refresh},
    {C::Ready, S::Ready},
    {C::Away, S::Away},
    {C::Join, S::Join},
    {C::Leave, S::Leave},
    {C::Notify, S::Notify},
    {C::Report, S::Report},
    {C::ToggleMoreboards, S::ToggleMoreboards},
    {C::SetBoardstyle, S::SetBoardstyle},
    {C::StopWatch, S::StopWatch},
    {C::Watchers, S::Watchers},
    {C::Saved, S::Saved},
    // The dialogs' menus.
    {C::EditFriends, D::EditFriends},
    {C::EditKibitz, D::EditKibitz},
    {C::EditShouts, D::EditShouts},
    {C::EditServer, D::EditServer},
    {C::EditGag, D::EditGag},
    {C::EditBots, D::EditBots},
    {C::EditStats, D::EditStats},
    {C::Preference, D::Preference},
    {C::MoneyPlay, D::MoneyPlay},
    {C::Poker, D::Poker},
    {C::Gin, D::Gin},
    {C::Sport, D::Sport},
    {C::Videopoker, D::Videopoker},
    {C::Blackjack, D::Blackjack},
    {C::Notes, D::Notes},
    {C::Forum, D::Forum},
    {C::ChecUpdate, D::ChecUpdate},
    {C::Contact, D::Contact},
    {C::About, D::About},
};

template <typename Command>
constexpr bool holds(const ControlJoin& join, Command command)
{
    const Command* joined = std::get_if<Command>(&join.command);
    return joined && *joined == command;
}

template <typename Command, std::size_t Count>
constexpr bool eachJoinedOnce()
{
    for (std::size_t i = 0; i < Count; ++i)
        if (std::count_if(std::begin(joins), std::end(joins),
                          [i](const ControlJoin& join) { return holds(join, Command(i)); }) != 1)
            return false;
    return true;
}

constexpr bool noControlJoinedTwice()
{
    std::array<bool, kControlCount> seen{};
    for (const ControlJoin& join : joins) {
        if (seen[std::size_t(join.control)])
            return false;
        seen[std::size_t(join.control)] = true;
    }
    return true;
}

static_assert(eachJoinedOnce<Commands::Command, Commands::kCommandCount>(),
              "every session command runs from one window control");
static_assert(eachJoinedOnce<DialogCommand, kDialogCommandCount>(), "every dialog command runs from one window control");
static_assert(noControlJoinedTwice(), "a window control runs one command");

template <typename Command>
Control joinedControl(Command command)
{
    // Found: the build checked that every command is joined.
    return std::find_if(std::begin(joins), std::end(joins),
                        [command](const ControlJoin& join) { return holds(join, command); })
        ->control;
}

} // namespace

std::span<const ControlJoin> controlJoins()
{
    return joins;
}

Control controlOf(Commands::Command command)
{
    return joinedControl(command);
}

Control controlOf(DialogCommand command)
{
    return joinedControl(command);
}
