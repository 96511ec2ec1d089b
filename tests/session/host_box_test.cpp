// The login and account dialogs' host chooser as a screen reader finds it: the typing
// line inside it, where the focus lands, is called "Host" like the box.
#include "session/host_box.h"
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(HostBox, TheBoxAndItsTypingLineAreNamedHost)
{
    QComboBox box;
    makeHostBox(box, {QStringLiteral("fibs.com"), QStringLiteral("127.0.0.1")});
    EXPECT_EQ(box.objectName(), "Combo1");
    EXPECT_TRUE(box.isEditable());
    EXPECT_EQ(box.count(), 2);
    // The box itself reads its value here (its caption names it through the label
    // relation); the typing line, where the focus lands, says what it is for.
    EXPECT_EQ(box.accessibleName(), "Host");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.lineEdit())->text(QAccessible::Name), "Host");
}
