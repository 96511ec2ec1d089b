#include "dialogs/about_box.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "support/qt_print.h"
#include <gtest/gtest.h>

namespace {

struct AboutBoxTest : ::testing::Test {
    RecordingShellExecutor shell;
    RecordingReporter reporter;
    AboutBox box{"1.0.0", QIcon(), shell, reporter};
    QString version() const { return box.findChild<QLabel*>("lblVersion")->text(); }
    QString credits() const { return box.findChild<QPlainTextEdit*>("Text1")->toPlainText(); }
};

} // namespace

TEST_F(AboutBoxTest, EachOpeningShowsTheVersionAndTheCreditsOnce)
{
    EXPECT_EQ(box.windowTitle(), "About Brenvoke");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        box.show();
        EXPECT_EQ(version(), "Version 1.0.0");
        EXPECT_EQ(credits(), aboutCredits().join('\n'));
        box.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_FALSE(box.isVisible());
    }
    ASSERT_EQ(aboutCredits().size(), 12);
    for (const QString& line : aboutCredits())
        EXPECT_TRUE(line.startsWith("  ")) << line.toStdString();
}

TEST_F(AboutBoxTest, EscapeClosesTheBox)
{
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBoxTest, TheLinkOpensTheMakersHomePage)
{
    box.show();
    emit box.findChild<QLabel*>("lblLink")->linkActivated("home");
    EXPECT_EQ(shell.opened(), QStringList{"https://www.brenvoke.example/"});
    shell.opens = false;
    box.openLink();
    EXPECT_EQ(reporter.texts(), QStringList{"The desktop could not open \"https://www.brenvoke.example/\"."});
}
