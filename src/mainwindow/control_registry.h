#pragma once
// The window's commands and tool buttons, each in the slot its control names. A control
// stays disabled until a subsystem wires it, so nothing offers what is not there yet.
#include "mainwindow/window_controls.h"
#include <QString>
#include <array>
#include <bitset>
#include <functional>

class QAction;
class QObject;
class QToolButton;
class QWidget;

class ControlRegistry {
public:
    // The commands' owner and the receiver of their handlers.
    explicit ControlRegistry(QObject& owner) : owner_(owner) {}

    // A menu command; nullptr for a tool button or a command not yet added.
    QAction* command(Control control) const { return commands_[std::size_t(control)]; }
    // A tool button; nullptr for a menu command or a button not yet added.
    QToolButton* button(Control control) const { return buttons_[std::size_t(control)]; }
    // A new command, disabled until wired.
    QAction* addCommand(Control control, const QString& caption);
    // A new tool button in the strip, disabled until wired; the caller places it.
    QToolButton* makeToolButton(Control control, QWidget& strip, const QString& toolTip, const QString& caption);
    // Makes a command or tool button work and enables it. False for a control not yet added.
    // A tool button and the menu command that are one action (the Undo button and the
    // Undo menu item) are wired together and enabled together, by either name.
    bool connectCommand(Control control, std::function<void()> handler);
    // A control is enabled only when it is wired.
    void setEnabled(Control control, bool enabled);

private:
    bool connectOne(Control control, const std::function<void()>& handler);
    void setOneEnabled(Control control, bool enabled);

    QObject& owner_;
    std::array<QAction*, kControlCount> commands_{};
    std::array<QToolButton*, kControlCount> buttons_{};
    std::bitset<kControlCount> wired_;
};
