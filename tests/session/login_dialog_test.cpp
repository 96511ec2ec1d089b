// The login dialog as a screen reader meets it: each box says its whole value when it
// takes the focus, and the password box says only whether it is filled.
#include "session/login_dialog.h"
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString describedBy(QWidget* box)
{
    return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
}

} // namespace

TEST(LoginDialogBoxes, TheNameIsSaidWholeAndThePasswordOnlyAsFilled)
{
    LoginDialog dialog;
    auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("txtUserName"));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    ASSERT_TRUE(user && password);
    EXPECT_EQ(describedBy(user), "empty");
    EXPECT_EQ(describedBy(password), "empty");
    // A remembered login fills the boxes before the dialog shows.
    user->setText(QStringLiteral("alice"));
    password->setText(QStringLiteral("s3cret"));
    EXPECT_EQ(describedBy(user), "alice");
    EXPECT_EQ(describedBy(password), "filled");
    QTest::keyClick(password, Qt::Key_X);
    EXPECT_EQ(describedBy(password), "filled");
    for (QWidget* box : {static_cast<QWidget*>(user), static_cast<QWidget*>(password)})
        EXPECT_FALSE(describedBy(box).contains(QStringLiteral("s3cret")));
    password->clear();
    EXPECT_EQ(describedBy(password), "empty");
}
