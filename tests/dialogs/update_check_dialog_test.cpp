#include "base/web_addresses.h"
#include "dialogs/update_check_dialog.h"
#include "manual_ticks.h"
#include "platform/twips.h"
#include "support/fake_web_access.h"
#include "support/recording_program_starter.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kUpdatesFolder = "https://site.test/updates/";
const QString kAddress = "https://site.test/updates/checkupdate.txt";

class UpdateCheckDialogTest : public ::testing::Test {
protected:
    UpdateCheckDialogTest()
    {
        auto ticks = std::make_unique<ManualTicks>();
        ticks_ = ticks.get();
        dialog_ = std::make_unique<UpdateCheckDialog>(UpdateCheckParts{
            web_, shell_, starter_, reporter_, "1.0.0", data_.path(), "/opt/brenvoke/update", kUpdatesFolder,
            [this] { ++minimised_; }, [this] { ++closed_; }, std::move(ticks)});
        dialog_->show();
    }
    QString status() const { return dialog_->findChild<QLabel*>("lblstatus")->text(); }
    QPushButton* button(const char* name) const { return dialog_->findChild<QPushButton*>(name); }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            ticks_->fire();
            QCoreApplication::processEvents();
        }
    }
    // A check whose answer names a newer version than the running 1.0.0.
    void offerNewerVersion()
    {
        web_.serve(kAddress, "2.2\r\n");
        dialog_->activate();
        ticks(4);
        ASSERT_TRUE(button("cmdUpdate")->isEnabled());
    }
    QByteArray copy() const
    {
        QFile file(QDir(data_.path()).filePath("updatedata.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir data_;
    FakeWebAccess web_;
    RecordingShellExecutor shell_;
    RecordingProgramStarter starter_;
    RecordingReporter reporter_;
    ManualTicks* ticks_ = nullptr;
    int minimised_ = 0;
    int closed_ = 0;
    std::unique_ptr<UpdateCheckDialog> dialog_;
};

TEST_F(UpdateCheckDialogTest, ShowsTheSitesTextAfterTwoSecondsOfBlinking)
{
    const struct {
        QByteArray reply;
        QString shown;
    } cases[] = {
        {"2.2\r\n", "The latest version is 2.2\r\n"},
        {"2.2", "The latest version is 2.2"},
        {"", "The latest version is "},
    };
    qsizetype asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        web_.serve(kAddress, c.reply);
        dialog_->activate();
        EXPECT_EQ(dialog_->findChild<QLabel*>("lblVersion")->text(), "Your version 1.0.0");
        ticks(3);
        EXPECT_EQ(web_.requests().size(), asked);
        ticks(1);
        EXPECT_EQ(web_.requests().size(), ++asked);
        EXPECT_EQ(web_.requests().last(), kAddress);
        EXPECT_EQ(status(), c.shown);
        EXPECT_EQ(copy(), c.reply);
        EXPECT_FALSE(dialog_->checking());
    }
}

TEST_F(UpdateCheckDialogTest, KeepsItsSizeAndScrollsALongText)
{
    const TwipsPerPixel twips = twipsPerPixel(dialog_->screen());
    const QSize fixed(3480 / twips.x, 2265 / twips.y);
    EXPECT_EQ(dialog_->size(), fixed);
    QByteArray lines;
    for (int i = 0; i < 80; ++i)
        lines += "2.2\r\n";
    const struct {
        const char* what;
        QByteArray reply;
        bool across;  // the text runs wider than the dialog rather than higher
    } cases[] = {
        {"80 short lines", lines, false},
        {"one line of 60 KB", QByteArray(60 * 1024, 'x'), true},
    };
    auto* area = dialog_->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        web_.serve(kAddress, c.reply);
        dialog_->activate();
        ticks(4);
        QCoreApplication::processEvents();
        ASSERT_EQ(status(), "The latest version is " + QString::fromLatin1(c.reply));
        EXPECT_EQ(dialog_->size(), fixed);
        for (const char* name : {"cmdOK", "cmdUpdate", "lblVersion", "lblLink"}) {
            SCOPED_TRACE(name);
            auto* control = dialog_->findChild<QWidget*>(name);
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(dialog_->rect().contains(QRect(control->mapTo(dialog_.get(), QPoint(0, 0)), control->size())));
        }
        QScrollBar* bar = c.across ? area->horizontalScrollBar() : area->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible());
        ASSERT_GT(bar->maximum(), 0);
        // Scrolled to its end, the text's far side comes into view.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        const QLabel* label = dialog_->findChild<QLabel*>("lblstatus");
        const QRect shown(label->mapTo(area->viewport(), QPoint(0, 0)), label->size());
        EXPECT_EQ(c.across ? shown.right() : shown.bottom(),
                  c.across ? area->viewport()->rect().right() : area->viewport()->rect().bottom());
        bar->setValue(0);
    }
}

TEST_F(UpdateCheckDialogTest, AnAnswerTooLongForAVersionIsToldAtOnce)
{
    web_.serve(kAddress, QByteArray(64 * 1024 + 1, 'x'));
    dialog_->activate();
    ticks(4);
    EXPECT_EQ(status(), "Sorry...the server's answer is too long to be a version number");
    EXPECT_FALSE(dialog_->checking());
    EXPECT_EQ(web_.underWay(), 0);
    EXPECT_TRUE(copy().isEmpty()) << "only an answer that is shown is kept";
    // A message of ours is read without scrolling.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog_->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    // No blinking and no time-out follow.
    ticks(8);
    EXPECT_EQ(status(), "Sorry...the server's answer is too long to be a version number");
}

TEST_F(UpdateCheckDialogTest, BlinksUntilTheEleventhTickThenGivesUp)
{
    web_.hold(kAddress);
    dialog_->activate();
    QStringList seen;
    for (int i = 1; i <= 11; ++i) {
        ticks(1);
        seen << status();
    }
    const QString c = "Checking for new version..";
    EXPECT_EQ(seen, QStringList({"", c, "", c, "", c, "", c, "", c, "Sorry...could not connect to server"}));
    EXPECT_FALSE(dialog_->checking());
    // The one request of the check was aborted on the time-out.
    EXPECT_EQ(web_.requests().size(), 1);
    EXPECT_EQ(web_.underWay(), 0);
    EXPECT_EQ(web_.aborted(), 1);
    EXPECT_TRUE(copy().isEmpty()) << "created empty before the request";
}

TEST_F(UpdateCheckDialogTest, EachCheckCountsItsTicksAfresh)
{
    web_.setOnline(false);
    dialog_->activate();
    ticks(11);
    EXPECT_EQ(status(), "Sorry...could not connect to server");
    // Switching away and back starts a new check with a new wait and a new request.
    dialog_->activate();
    EXPECT_TRUE(dialog_->checking());
    ticks(3);
    EXPECT_EQ(web_.requests().size(), 1);
    ticks(1);
    EXPECT_EQ(web_.requests().size(), 2);
    ticks(6);
    EXPECT_TRUE(dialog_->checking());
    ticks(1);
    EXPECT_FALSE(dialog_->checking());
    EXPECT_EQ(status(), "Sorry...could not connect to server");
}

TEST_F(UpdateCheckDialogTest, AnActivationDuringACheckStartsNoSecondOne)
{
    web_.hold(kAddress);
    dialog_->activate();
    ticks(5);
    dialog_->activate();
    ticks(5);
    EXPECT_EQ(web_.requests().size(), 1);
    EXPECT_EQ(web_.underWay(), 1);
}

TEST_F(UpdateCheckDialogTest, ClosingInTheFirstTwoSecondsAsksNothing)
{
    dialog_->activate();
    ticks(2);
    button("cmdOK")->click();
    EXPECT_FALSE(dialog_->isVisible());
    ticks(5);
    EXPECT_TRUE(web_.requests().isEmpty());
}

TEST_F(UpdateCheckDialogTest, DownloadIsOfferedOnlyForANewerVersion)
{
    const struct {
        const char* what;
        std::function<void()> arrange;
        bool offered;
    } cases[] = {
        {"newer", [&] { web_.serve(kAddress, "2.2\r\n"); }, true},
        {"newer, with words after it", [&] { web_.serve(kAddress, "1.0.1 is out, with a faster board"); }, true},
        {"a newer part of any length", [&] { web_.serve(kAddress, "1.0.10"); }, true},
        {"the running version", [&] { web_.serve(kAddress, "1.0.0\r\n"); }, false},
        {"the running version, shorter", [&] { web_.serve(kAddress, "1.0"); }, false},
        {"older", [&] { web_.serve(kAddress, "0.9.9"); }, false},
        {"empty", [&] { web_.serve(kAddress, ""); }, false},
        {"no version first", [&] { web_.serve(kAddress, "Version 2.2"); }, false},
        {"not a version", [&] { web_.serve(kAddress, "2.2-beta"); }, false},
        {"too long to be one", [&] { web_.serve(kAddress, "9.9" + QByteArray(64 * 1024, ' ')); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        dialog_->activate();
        EXPECT_FALSE(button("cmdUpdate")->isEnabled()) << "not while the check is under way";
        ticks(4);
        ASSERT_FALSE(dialog_->checking());
        EXPECT_EQ(button("cmdUpdate")->isEnabled(), c.offered);
    }
}

// Help, Check for Updates with no site to reach: pressing Download would end the
// client for an update that cannot come.
TEST_F(UpdateCheckDialogTest, DownloadIsNotOfferedAfterACheckThatCouldNotConnect)
{
    EXPECT_FALSE(button("cmdUpdate")->isEnabled()) << "before any check";
    web_.serve(kAddress, "2.2");
    dialog_->activate();
    ticks(4);
    ASSERT_TRUE(button("cmdUpdate")->isEnabled());
    // The next check, with the network gone, takes the offer back.
    web_.setOnline(false);
    dialog_->activate();
    ticks(11);
    EXPECT_EQ(status(), "Sorry...could not connect to server");
    EXPECT_FALSE(button("cmdUpdate")->isEnabled());
    button("cmdUpdate")->click();
    EXPECT_TRUE(starter_.started().isEmpty());
    EXPECT_EQ(closed_, 0);
}

TEST_F(UpdateCheckDialogTest, DownloadStartsTheUpdaterAndEndsTheClient)
{
    offerNewerVersion();
    button("cmdUpdate")->click();
    EXPECT_EQ(starter_.started(), QStringList{"/opt/brenvoke/update"});
    EXPECT_EQ(minimised_, 1);
    EXPECT_EQ(closed_, 1);
    EXPECT_TRUE(reporter_.entries().isEmpty());
}

TEST_F(UpdateCheckDialogTest, AnUpdaterThatCannotStartIsReportedAndTheDialogStays)
{
    starter_.failWith("No such file or directory");
    offerNewerVersion();
    button("cmdUpdate")->click();
    EXPECT_EQ(reporter_.texts(), QStringList{"Could not launch update No such file or directory\r\n"
                                             "Please run update from your brenvoke program files folder"});
    EXPECT_EQ(closed_, 0);
    EXPECT_EQ(minimised_, 0);
    EXPECT_TRUE(dialog_->isVisible());
}

TEST_F(UpdateCheckDialogTest, TheLinkOpensTheMakersHomePage)
{
    QLabel* link = dialog_->findChild<QLabel*>("lblLink");
    EXPECT_EQ(link->text(), makerHost());
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(shell_.opened(), QStringList{webAddress(WebPage::MakerHome)});
    EXPECT_TRUE(webAddress(WebPage::MakerHome).startsWith("https://"));
}

} // namespace
