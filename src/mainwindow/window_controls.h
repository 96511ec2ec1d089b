#pragma once
// The main window's commands (menu items and tool buttons) and its labels, each with the
// object name tests and accessibility find it by. The window holds every one in a slot
// of its kind, so a use names its control and the compiler checks it.
#include "game/game_labels.h"
#include <cstddef>

enum class Control {
    // The Game menu.
    Connect, Disconnect, New, LoadJFPos, SaveJF, Log2mat, Mat2log, ViewSaved, Full, Exit,
    // The online session's commands, off while offline.
    Ignore, Leave, ListRefresh, Look, Notify, Ready, Refresh, Repbot, RepBotAsk, Report, SetBoardstyle, StopWatch,
    ToggleDouble, ToggleMoreboards, Watchers, Whois, Away, Greedy, AutoInvite, Join, Saved, Chat, Invite,
    // Player commands that stay on offline.
    Watch, ListAddBuddy,
    // The Action menu's own.
    Accept, Reject, Roll, Resign, Undo,
    // The Edit, Options, More Games and Help menus.
    EditFriends, EditKibitz, EditShouts, EditServer, EditGag, EditBots, EditStats, Preference, MoneyPlay, Poker,
    Gin, Sport, Videopoker, Blackjack, Notes, Forum, ChecUpdate, Contact, About,
    // The tool buttons.
    ExitButton, UndoButton, AcceptButton, GreedyButton, RefreshButton, RejectButton, ReadyButton, HintButton,
    AutoRollButton, NewGameButton, OpenButton, BackButton, StepButton, AutoButton,
};
inline constexpr std::size_t kControlCount = std::size_t(Control::AutoButton) + 1;

enum class WindowLabel {
    Player1, Score1, PipsBlack, Match, Player2, Score2, PipsWhite, Status, Clock, WinsBlack, WinsWhite,
    AllPlayers, ReadyPlayers, Friends,
};
inline constexpr std::size_t kWindowLabelCount = std::size_t(WindowLabel::Friends) + 1;

// The object names ("mnuWatch", "cmdAccept", "lblStatus").
const char* objectNameOf(Control control);
const char* objectNameOf(WindowLabel label);

// The window's label that shows a board label of the game.
WindowLabel windowLabelOf(GameLabel label);
