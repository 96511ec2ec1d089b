/*
 * Gives TabPages a tab bar whose accessibility tree shows each tab as its own page-tab child, with
 * a name, description, screen rectangle, state and a press action. The first TabPagesBar built
 * installs a factory that answers only for TabPagesBar widgets, handing back a
 * TabPagesBarAccessible. That interface makes TabAccessible children on request, registers them
 * with QAccessible, caches their ids by index and frees them when it is destroyed.
 */
#include "dialogs/tab_pages.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <utility>

namespace {

// One tab of the bar: its caption, place and state, and a press that chooses it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    int index() const { return index_; }
    // The bar is held by a QPointer. Once the bar is gone, or its tab count drops to this index or
    // below, the tab is invalid and text, rect, state and the press all give empty answers.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    // A tab has no QObject of its own, so its window comes through the bar's interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const QAccessibleInterface* bar = parent();
        return bar ? bar->window() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: {
            // Without the access key's "&" and the blanks that only place the caption.
            QString caption = bar_->tabText(index_);
            // A caption such as " &Fonts " is heard as "Fonts".
            caption.remove(QLatin1Char('&'));
            return caption.trimmed();
        }
        case QAccessible::Description:
            return bar_->tabToolTip(index_);
        default:
            return QString();
        }
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect tab = bar_->tabRect(index_);
        // Accessibility rectangles are in screen coordinates, so the tab's corner is mapped out of
        // the bar.
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = index_ == bar_->currentIndex();
        s.selectable = true;
        s.selected = current;
        s.focusable = bar_->focusPolicy() != Qt::NoFocus;
        // The bar holds the focus on behalf of its current tab, so only that tab reports focused,
        // and only while the bar has the focus.
        s.focused = current && bar_->hasFocus();
        s.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        // A tab scrolled out of the bar's visible rectangle is reported offscreen.
        s.offscreen = !bar_->rect().intersects(bar_->tabRect(index_));
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Pressing a valid tab chooses it, as a click would. Any other action name does nothing.
        if (isValid() && action == pressAction())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The bar: a page tab list whose children are its tabs.
class TabPagesBarAccessible : public QAccessibleWidget {
public:
    explicit TabPagesBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabPagesBarAccessible() override
    {
        // Each child was registered by this interface, so their ids are freed along with it.
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Reached by Tab, the bar is heard by its name: the chosen tab's, as Qt's own bar
    // has it, so the player knows where he is before the arrows choose another.
    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget wins. When there is no current tab (index -1), child gives null
        // and Qt's own name is used.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (QAccessibleInterface* current = child(bar()->currentIndex()))
                return current->text(QAccessible::Name);
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        // Children are cached by index. A cached id whose interface Qt no longer holds is replaced
        // by a fresh registration.
        if (const auto known = tabs_.constFind(index); known != tabs_.constEnd()) {
            if (QAccessibleInterface* tab = QAccessible::accessibleInterface(*known))
                return tab;
        }
        auto* tab = new TabAccessible(bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* tab = dynamic_cast<const TabAccessible*>(child);
        // Anything other than a TabAccessible whose parent is this interface gets -1.
        return tab && tab->parent() == this ? tab->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into the bar. When the point is on no tab, tabAt gives -1 and
        // no child is returned.
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* tabPagesBarAccessible(const QString& className, QObject* object)
{
    // Only the exact TabPagesBar class name is answered. Every other object gets null, so Qt falls
    // back to its own interfaces.
    if (className == QLatin1String(TabPagesBar::staticMetaObject.className()) && object && object->isWidgetType())
        return new TabPagesBarAccessible(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace

TabPagesBar::TabPagesBar(QWidget* parent) : QTabBar(parent)
{
    // The static's initialiser runs once per process, so the factory is installed with the first
    // bar and never again.
    static const bool installed = [] {
        QAccessible::installFactory(tabPagesBarAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

TabPages::TabPages(QWidget* parent) : QTabWidget(parent)
{
    // The bar is swapped in before any page is added, so every tab lives on the accessible bar.
    setTabBar(new TabPagesBar(this));
}
