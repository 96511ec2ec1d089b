// The preferences' tab pages as a screen reader reads them: each tab by its caption,
// the chosen one selected, and a press that chooses a tab.
#include "dialogs/tab_pages.h"
#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

TEST(TabPages, TheCurrentTabReportsItselfSelected)
{
    TabPages pages;
    for (const char* caption : {"FiBs", "&Board", "  Fonts   "})
        pages.addTab(new QWidget, QString::fromLatin1(caption));
    pages.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(pages.tabBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::PageTabList);
    ASSERT_EQ(bar->childCount(), 3);

    const QStringList names{"FiBs", "Board", "Fonts"};
    for (int chosen : {2, 0, 1}) {
        SCOPED_TRACE(chosen);
        pages.setCurrentIndex(chosen);
        for (int i = 0; i < bar->childCount(); ++i) {
            SCOPED_TRACE(i);
            QAccessibleInterface* tab = bar->child(i);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->text(QAccessible::Name), names[i]);
            EXPECT_EQ(tab->parent(), bar);
            EXPECT_EQ(bar->indexOfChild(tab), i);
            EXPECT_TRUE(tab->state().selectable);
            EXPECT_EQ(bool(tab->state().selected), i == chosen);
            EXPECT_FALSE(tab->rect().isEmpty());
            EXPECT_EQ(bar->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        }
        // Reached by Tab, the bar says the page it stands on.
        EXPECT_EQ(bar->text(QAccessible::Name), names[chosen]);
    }
}

TEST(TabPages, AScreenReadersPressChoosesTheTab)
{
    TabPages pages;
    pages.addTab(new QWidget, QStringLiteral("FiBs"));
    pages.addTab(new QWidget, QStringLiteral("Board"));
    pages.show();
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(pages.tabBar())->child(1);
    ASSERT_NE(tab->actionInterface(), nullptr);
    EXPECT_EQ(tab->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_TRUE(tab->state().selected);

    // A tab that is gone is no longer answered for.
    pages.removeTab(1);
    EXPECT_FALSE(tab->isValid());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pages.tabBar())->childCount(), 1);
}
