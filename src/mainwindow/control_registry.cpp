#include "mainwindow/control_registry.h"
#include <QAction>
#include <QToolButton>
#include <optional>
#include <utility>

QAction* ControlRegistry::addCommand(Control control, const QString& caption)
{
    auto* action = new QAction(caption, &owner_);
    action->setObjectName(QString::fromLatin1(objectNameOf(control)));
    action->setEnabled(false);
    commands_[std::size_t(control)] = action;
    return action;
}

QToolButton* ControlRegistry::makeToolButton(Control control, QWidget& strip, const QString& toolTip,
                                             const QString& caption)
{
    auto* button = new QToolButton(&strip);
    button->setObjectName(QString::fromLatin1(objectNameOf(control)));
    button->setToolTip(toolTip);
    button->setText(caption);
    button->setEnabled(false);
    buttons_[std::size_t(control)] = button;
    return button;
}

namespace {

// A tool button and its menu command that are one action.
constexpr std::pair<Control, Control> oneAction[] = {{Control::UndoButton, Control::Undo}};

std::optional<Control> twinOf(Control control)
{
    for (const auto& [button, menu] : oneAction) {
        if (control == button)
            return menu;
        if (control == menu)
            return button;
    }
    return std::nullopt;
}

} // namespace

bool ControlRegistry::connectCommand(Control control, std::function<void()> handler)
{
    const bool connected = connectOne(control, handler);
    if (const auto twin = twinOf(control))
        connectOne(*twin, handler);
    return connected;
}

bool ControlRegistry::connectOne(Control control, const std::function<void()>& handler)
{
    if (QAction* action = command(control)) {
        QObject::connect(action, &QAction::triggered, &owner_, [handler] { handler(); });
        action->setEnabled(true);
    } else if (QToolButton* shown = button(control)) {
        QObject::connect(shown, &QToolButton::clicked, &owner_, [handler] { handler(); });
        shown->setEnabled(true);
    } else {
        return false;
    }
    wired_.set(std::size_t(control));
    return true;
}

void ControlRegistry::setEnabled(Control control, bool enabled)
{
    setOneEnabled(control, enabled);
    if (const auto twin = twinOf(control))
        setOneEnabled(*twin, enabled);
}

void ControlRegistry::setOneEnabled(Control control, bool enabled)
{
    const bool on = enabled && wired_.test(std::size_t(control));
    if (QAction* action = command(control))
        action->setEnabled(on);
    if (QToolButton* shown = button(control))
        shown->setEnabled(on);
}
