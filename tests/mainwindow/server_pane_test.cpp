#include "mainwindow/server_pane.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(ServerPaneWidget, ShowsLinesAsSentInTheServerStyle)
{
    ServerPane pane(fontSettingOrDefault(QString(), TextStyleId::Server));
    pane.setServerStyle(*parseFontSetting("255~DejaVu Sans Mono~11~False~False~0~False~False~400"));
    pane.showTerminal("** You are now logged in.");
    pane.showTerminal("two\r\nlines");

    EXPECT_EQ(pane.textBox()->toPlainText(), "** You are now logged in.\ntwo\nlines\n");
    EXPECT_EQ(pane.textBox()->objectName(), "txtTerminal");
    EXPECT_EQ(pane.textBox()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(pane.textBox()->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(pane.textBox()->font().family(), "DejaVu Sans Mono");
}

TEST(ServerPaneWidget, ControlCharactersShowAsMarksHeldOrNot)
{
    // A NUL ended the pane's text for a screen reader, though the screen showed more.
    ServerPane pane(fontSettingOrDefault(QString(), TextStyleId::Server));
    pane.showTerminal(QString::fromLatin1("nul\0inside\0line", 15));
    pane.showTerminal(QStringLiteral("bell\u0007\tand\u001b[0m end"));
    const QString shown = QStringLiteral("nul\u2400inside\u2400line\nbell\u2407\tand\u241b[0m end\n");
    EXPECT_EQ(pane.textBox()->toPlainText(), shown);

    pane.holdBox()->setChecked(true);
    pane.showTerminal(QString::fromLatin1("held\0line", 9));
    pane.holdBox()->setChecked(false);
    pane.showTerminal("after");
    EXPECT_EQ(pane.textBox()->toPlainText(), shown + QStringLiteral("held\u2400line \nafter\n"));
}

TEST(ServerPaneWidget, HoldsTextWhileTheBoxIsTicked)
{
    ServerPane pane(fontSettingOrDefault(QString(), TextStyleId::Server));
    EXPECT_EQ(pane.holdBox()->text(), "Disable Auto Scroll");
    EXPECT_EQ(pane.holdBox()->objectName(), "ckAutoScroll");
    pane.showTerminal("before");
    pane.holdBox()->setChecked(true);
    pane.showTerminal("while  reading");
    EXPECT_EQ(pane.textBox()->toPlainText(), "before\n");

    pane.holdBox()->setChecked(false);
    pane.showTerminal("after");
    EXPECT_EQ(pane.textBox()->toPlainText(), "before\nwhile reading \nafter\n");
}

TEST(ServerPaneWidget, TooMuchHeldTextUnticksTheBox)
{
    ServerPane pane(fontSettingOrDefault(QString(), TextStyleId::Server));
    pane.holdBox()->setChecked(true);
    pane.showTerminal(QString(20001, 'x'));
    EXPECT_FALSE(pane.holdBox()->isChecked());
}
