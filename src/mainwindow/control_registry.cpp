#include "mainwindow/control_registry.h"
#include <QAction>
#include <QToolButton>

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

bool ControlRegistry::connectCommand(Control control, std::function<void()> handler)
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
    const bool on = enabled && wired_.test(std::size_t(control));
    if (QAction* action = command(control))
        action->setEnabled(on);
    if (QToolButton* shown = button(control))
        shown->setEnabled(on);
}
