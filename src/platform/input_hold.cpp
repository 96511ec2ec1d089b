#include "platform/input_hold.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

const char* const runsAtOnceProperty = "brenvokeRunsWhileInputIsHeld";

template <typename T>
T* insideA(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return nullptr;
}

bool runsAtOnce(const QObject* object)
{
    return object && object->property(runsAtOnceProperty).toBool();
}

bool isUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    case QEvent::MouseMove:
        // A drag waits with the press that began it; a hover does nothing.
        return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    default:
        return false;
    }
}

bool choosesInMenu(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

bool movesInMenu(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Alt:
        return true;
    default:
        return false;
    }
}

} // namespace

InputHold::~InputHold()
{
    if (depth_ > 0 && qApp)
        qApp->removeEventFilter(this);
}

void InputHold::runAtOnce(QAction& action)
{
    action.setProperty(runsAtOnceProperty, true);
}

void InputHold::hold()
{
    if (depth_++ == 0)
        qApp->installEventFilter(this);
}

void InputHold::release()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    qApp->removeEventFilter(this);
    // Handed on as posted events, so they run once the handler that waited has
    // returned, in the order they came.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (Waiting& w : waiting) {
        if (w.action)
            QMetaObject::invokeMethod(w.action.data(), &QAction::trigger, Qt::QueuedConnection);
        else if (w.receiver)
            QCoreApplication::postEvent(w.receiver.data(), w.event.release());
    }
}

void InputHold::keep(QObject* receiver, const QEvent& event)
{
    waiting_.push_back({receiver, std::unique_ptr<QEvent>(event.clone()), {}});
}

bool InputHold::menuChoice(QMenu&, QAction* action)
{
    if (!action || action->menu() || action->isSeparator() || !action->isEnabled() || runsAtOnce(action))
        return false;
    waiting_.push_back({nullptr, nullptr, action});
    // The choice is made: the menus close as after any choice.
    for (int open = 0; open < 16 && QApplication::activePopupWidget(); ++open)
        QApplication::activePopupWidget()->close();
    return true;
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event)
{
    if (!isUserInput(*event))
        return false;
    if (event->type() == QEvent::Shortcut) {
        // The menu bar's own keys open its menus; a marked action runs.
        if (qobject_cast<QMenuBar*>(receiver) || qobject_cast<QMenu*>(receiver) || runsAtOnce(receiver))
            return false;
        keep(receiver, *event);
        return true;
    }
    // Clicks and keys reach the window first, then the widget they are for: they are
    // held at the widget.
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    if (insideA<QMenuBar>(widget))
        return false;
    // A window that asks something meanwhile (a message box) takes its answer: it
    // would wait for it forever otherwise.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && (modal == widget || modal->isAncestorOf(widget)))
        return false;
    if (QMenu* menu = insideA<QMenu>(widget)) {
        if (event->type() == QEvent::MouseButtonRelease)
            return menuChoice(*menu, menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        if (event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (choosesInMenu(key))
                return menuChoice(*menu, menu->activeAction());
            // A menu's letter would choose its item at once: not while held.
            return !movesInMenu(key);
        }
        return false;
    }
    keep(receiver, *event);
    return true;
}
