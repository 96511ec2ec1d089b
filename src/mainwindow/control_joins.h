#pragma once
// Which window control runs each command of the rooms below the window: the session's
// one-line commands and the dialogs' menu items. One table pairs them; the build refuses
// a command joined to no control or to two, and a control joined to two commands.
#include "dialogs/dialog_menus.h"
#include "mainwindow/window_controls.h"
#include "session/commands.h"
#include <span>
#include <variant>

struct ControlJoin {
    Control control;
    std::variant<Commands::Command, DialogCommand> command;
};

std::span<const ControlJoin> controlJoins();

Control controlOf(Commands::Command command);
Control controlOf(DialogCommand command);
