#include "lobby/accessible_popups.h"
#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

class ApplicationWithOpenMenus : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(openMenus().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = openMenus();
        return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - windows))
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const int window = QAccessibleApplication::indexOfChild(child); window >= 0)
            return window;
        const int menu = child ? int(openMenus().indexOf(qobject_cast<QMenu*>(child->object()))) : -1;
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
    }

private:
    // The popup menus on the screen, in the order the application lists its widgets.
    // A menu of the menu bar or a submenu is in the tree already, under its item.
    static QList<QMenu*> openMenus()
    {
        QList<QMenu*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(widget);
            if (menu && menu->isVisible() && menu->menuAction()->associatedObjects().isEmpty())
                open.append(menu);
        }
        return open;
    }
};

QAccessibleInterface* applicationWithOpenMenus(const QString& className, QObject* object)
{
    if (object == qApp && className == QLatin1String(QApplication::staticMetaObject.className()))
        return new ApplicationWithOpenMenus;
    return nullptr;
}

} // namespace

void listOpenMenusInAccessibilityTree()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(&applicationWithOpenMenus);
    // The platform may have asked for the application's object already: that one goes,
    // so the next question gets the one that lists the menus. Nothing keeps it: every
    // window asks for its parent anew.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(qApp);
    if (known && !dynamic_cast<ApplicationWithOpenMenus*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}
