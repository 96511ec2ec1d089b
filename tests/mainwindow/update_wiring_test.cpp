#include "site_program_fixture.h"
#include "mainwindow/control_joins.h"
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

struct UpdateWiringTest : SiteProgram {
    QAction* checkForUpdates() { return window().findChild<QAction*>("mnuChecUpdate"); }
};

TEST_F(UpdateWiringTest, HelpChecksForUpdatesAndDownloadEndsTheClient)
{
    ASSERT_NE(checkForUpdates(), nullptr);
    EXPECT_EQ(checkForUpdates()->text(), "Check for Updates");
    ASSERT_TRUE(checkForUpdates()->isEnabled());
    checkForUpdates()->trigger();
    UpdateCheckDialog* dialog = program->updates().updateCheck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Brenvoke");
    // A second trigger shows the same dialog.
    checkForUpdates()->trigger();
    EXPECT_EQ(program->updates().updateCheck(), dialog);

    // Download is offered once the check has found a newer version.
    QPushButton* download = dialog->findChild<QPushButton*>("cmdUpdate");
    EXPECT_FALSE(download->isEnabled());
    web.serve("https://site.test/updates/checkupdate.txt", "99.0\r\n");
    dialog->activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return download->isEnabled(); }, 5000));
    download->click();
    EXPECT_EQ(starter.started(), QStringList{"/opt/brenvoke/bin/update"});
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(UpdateWiringTest, EveryItemOfTheDialogMenusRunsWithTheSiteAtHand)
{
    // Each menu item is joined to what it runs once the program is loaded; an item no
    // room runs would stay off. The hidden one is off as it is out of sight.
    for (const ControlJoin& join : controlJoins()) {
        const DialogCommand* command = std::get_if<DialogCommand>(&join.command);
        if (!command || *command == kHiddenCommand)
            continue;
        SCOPED_TRACE(objectNameOf(join.control));
        ASSERT_NE(window().command(join.control), nullptr);
        EXPECT_TRUE(window().command(join.control)->isEnabled());
    }
}

TEST_F(UpdateWiringTest, TheExitDialogShowsAtTheFifthExitAndKeepsItsCounter)
{
    store.save("brenvoke", "Preferences", "winnerbannerCtr", "5");
    QFile notice(QDir(paths().dataFolder).filePath("update.txt"));
    ASSERT_TRUE(notice.open(QIODevice::WriteOnly));
    notice.write("New~2.2~ is out~Get it~update");
    notice.close();
    window().close();
    ExitDialog* exit = program->updates().exitDialog();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_EQ(exit->action(), "update");
    exit->reject();
    EXPECT_FALSE(exit->isVisible());
    EXPECT_EQ(store.get("brenvoke", "Preferences", "winnerbannerCtr"), "6");
}

TEST_F(UpdateWiringTest, AHiddenExitDialogStillAdvancesTheCounter)
{
    store.save("brenvoke", "Preferences", "winnerbannerCtr", "7");
    window().close();
    ASSERT_NE(program->updates().exitDialog(), nullptr);
    EXPECT_FALSE(program->updates().exitDialog()->isVisible());
    EXPECT_EQ(store.get("brenvoke", "Preferences", "winnerbannerCtr"), "8");
    EXPECT_TRUE(web.requests().isEmpty());
}

// Without the web the program neither checks nor shows an exit dialog, as in the
// other tests of the window.
TEST_F(ProgramFixture, WithoutTheWebThereIsNoUpdateCheckNorExitDialog)
{
    QAction* check = window().findChild<QAction*>("mnuChecUpdate");
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isEnabled());
    window().close();
    EXPECT_EQ(program->updates().exitDialog(), nullptr);
}

} // namespace
