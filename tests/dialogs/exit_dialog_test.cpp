#include "base/web_addresses.h"
#include "dialogs/exit_dialog.h"
#include "support/fake_web_access.h"
#include "support/memory_settings_store.h"
#include "support/recording_program_starter.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kUpdatesFolder = "https://site.test/updates/";
const QString kNoticeAddress = "https://site.test/updates/update.txt";
const QString kTipAddress = "https://site.test/updates/random.txt";
const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 0));

class ExitDialogTest : public ::testing::Test {
protected:
    ExitDialogTest() { setStored("timestamp", kNow.toString(Qt::ISODate)); }

    std::unique_ptr<ExitDialog> makeDialog()
    {
        return std::make_unique<ExitDialog>(ExitDialogParts{store_, web_, shell_, starter_, reporter_, "1.0.0",
                                                            data_.path(), "/opt/brenvoke/update", kUpdatesFolder,
                                                            [] { return kNow; }, 50});
    }
    // One exit: load, then close the dialog when it shows; runs until the unload ends.
    std::unique_ptr<ExitDialog> exitOnce(bool* shown = nullptr)
    {
        auto dialog = makeDialog();
        QSignalSpy unloaded(dialog.get(), &ExitDialog::unloaded);
        const bool visible = dialog->load();
        if (shown)
            *shown = visible;
        if (visible)
            dialog->reject();
        else
            dialog->unload();
        EXPECT_TRUE(unloaded.count() == 1 || unloaded.wait(5000));
        EXPECT_FALSE(dialog->unloading());
        return dialog;
    }
    // The dialog of an exit at this counter with this web text in its file; it shows.
    std::unique_ptr<ExitDialog> shownAt(const char* counter, const QString& file, const QByteArray& text)
    {
        setStored("winnerbannerCtr", counter);
        writeData(file, text);
        shell_ = RecordingShellExecutor();
        auto dialog = makeDialog();
        EXPECT_TRUE(dialog->load());
        return dialog;
    }
    QString stored(const QString& key) const { return store_.get("brenvoke", "Preferences", key, "<none>"); }
    void setStored(const QString& key, const QString& value) { store_.save("brenvoke", "Preferences", key, value); }
    void writeData(const QString& name, const QByteArray& content)
    {
        QFile file(QDir(data_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray data(const QString& name) const
    {
        QFile file(QDir(data_.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static QString shownText(ExitDialog& d) { return d.findChild<QLabel*>("lblDidYOuKnow")->text(); }
    static QLabel* link(ExitDialog& d) { return d.findChild<QLabel*>("lblLink"); }
    static bool iconShown(ExitDialog& d) { return !d.findChild<QLabel*>("Picture2")->isHidden(); }

    QTemporaryDir data_;
    MemorySettingsStore store_;
    FakeWebAccess web_;
    RecordingShellExecutor shell_;
    RecordingProgramStarter starter_;
    RecordingReporter reporter_;
};

TEST_F(ExitDialogTest, TheCounterAdvancesAtEveryExit)
{
    const struct {
        const char* stored;
        const char* next;
    } cases[] = {
        {"1", "2"}, {"5", "6"}, {"24", "25"}, {"25", "1"}, {"26", "1"},
        // Out of range, however far: no step may overflow.
        {"0", "1"}, {"-1", "1"}, {"-2147483648", "1"}, {"2147483647", "1"}, {"2147483648", "1"},
        {"99999999999999999999", "1"},
        // Not a whole number.
        {"x", "1"}, {"", "1"}, {"5x", "1"}, {"2.5", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        setStored("winnerbannerCtr", c.stored);
        bool shown = true;
        exitOnce(&shown);
        EXPECT_FALSE(shown) << "no web text is there to show";
        EXPECT_EQ(stored("winnerbannerCtr"), c.next);
    }
    EXPECT_TRUE(web_.requests().isEmpty()) << "the texts were fetched less than a week ago";
}

TEST_F(ExitDialogTest, AFreshStartShowsNothingFetchesBothTextsAndStoresTwo)
{
    store_.remove("brenvoke", "Preferences", "timestamp");
    web_.serve(kNoticeAddress, "notice");
    web_.serve(kTipAddress, "tip");
    bool shown = true;
    exitOnce(&shown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(stored("winnerbannerCtr"), "2");
    EXPECT_EQ(web_.requests(), QStringList({kNoticeAddress, kTipAddress}));
    EXPECT_EQ(data("update.txt"), "notice");
    EXPECT_EQ(data("random.txt"), "tip");
    EXPECT_EQ(stored("timestamp"), "2026-12-16T10:00:00");
}

TEST_F(ExitDialogTest, TheTextsAreFetchedWhenMoreThanAWeekOld)
{
    const struct {
        QString timestamp;
        bool fetched;
    } cases[] = {
        {kNow.addDays(-7).toString(Qt::ISODate), false},
        {kNow.addDays(-8).toString(Qt::ISODate), true},
        {kNow.addDays(7).toString(Qt::ISODate), false},
        {kNow.addDays(8).toString(Qt::ISODate), true},
        {"2026-12-09", false},
        {"12/9/2026", false},
        {"12/8/2026 11:59:00 PM", true},
        {"8/1/2010", true},
        {"no date at all", true},
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timestamp.toStdString());
        web_.serve(kNoticeAddress, "notice");
        setStored("timestamp", c.timestamp);
        const auto before = web_.requests().size();
        exitOnce();
        EXPECT_EQ(web_.requests().size() > before, c.fetched);
        EXPECT_EQ(stored("timestamp"), c.fetched ? "2026-12-16T10:00:00" : c.timestamp);
    }
}

TEST_F(ExitDialogTest, AFailedFetchKeepsTheTimestampAndTheOldCopies)
{
    setStored("timestamp", "8/1/2010");
    writeData("random.txt", "the tip before");
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"offline", [&] { web_.setOnline(false); }},
        {"not there", [&] { web_.setOnline(true); }},
        {"too large", [&] { web_.serve(kNoticeAddress, QByteArray(100 * 1024, 'x')); }},
        {"no answer in time", [&] { web_.hold(kNoticeAddress); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        exitOnce();
        EXPECT_EQ(stored("timestamp"), "8/1/2010");
        EXPECT_EQ(data("update.txt"), "<missing>");
        EXPECT_EQ(data("random.txt"), "the tip before");
    }
    EXPECT_EQ(web_.underWay(), 0) << "the held fetch was given up";
}

TEST_F(ExitDialogTest, TheUpdateNoticeOffersTheNewVersion)
{
    auto dialog = shownAt("5", "update.txt", "New Brenvoke~2.2~ is out.~Get it now~update");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(shownText(*dialog), "New Brenvoke - 2.2 is out.");
    EXPECT_EQ(link(*dialog)->text(), "Get it now");
    EXPECT_EQ(dialog->action(), "update");
    EXPECT_EQ(dialog->pictureNumber(), 5);
    EXPECT_TRUE(iconShown(*dialog));
    EXPECT_EQ(dialog->windowTitle(), "Brenvoke - " + makerHost());
    QSignalSpy unloaded(dialog.get(), &ExitDialog::unloaded);
    QTest::mouseClick(link(*dialog), Qt::LeftButton);
    EXPECT_EQ(starter_.started(), QStringList{"/opt/brenvoke/update"});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(data("update.txt"), "<missing>") << "a notice is shown once";
    EXPECT_EQ(stored("winnerbannerCtr"), "6");
}

TEST_F(ExitDialogTest, TheNoticeOfTheRunningVersionShowsTheHomePageText)
{
    auto dialog = shownAt("5", "update.txt", "New Brenvoke~1.0.0~ is out.~Get it now~update");
    EXPECT_TRUE(shownText(*dialog).startsWith("Dravik Home Page has lots of other free games"));
    EXPECT_EQ(link(*dialog)->text(), "Home Page");
    EXPECT_EQ(dialog->action(), "home");
    EXPECT_TRUE(iconShown(*dialog));
    QTest::mouseClick(dialog->findChild<QLabel*>("Picture2"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(starter_.started().isEmpty());
    EXPECT_TRUE(shell_.opened().isEmpty());
}

TEST_F(ExitDialogTest, ATipShowsItsTextAndOpensItsPage)
{
    const struct {
        const char* counter;
        QByteArray tip;
        int picture;
    } cases[] = {
        {"10", "Tip one~Read more~https://tips.test/one", 1},
        {"15", "Tip two~Read more~https://tips.test/two", 4},
        {"20", "Tip three~Read more~https://tips.test/three", 2},
        {"25", "Tip four~Read more~https://tips.test/four", 3},
        {"10", "Play poker~Read more~https://tips.test/cards", 3},
        {"15", "Tip~Poker~https://tips.test/Poker", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        auto dialog = shownAt(c.counter, "random.txt", c.tip);
        const QStringList fields = QString::fromUtf8(c.tip).split('~');
        EXPECT_EQ(shownText(*dialog), fields[0]);
        EXPECT_EQ(link(*dialog)->text(), fields[1]);
        EXPECT_EQ(dialog->pictureNumber(), c.picture);
        EXPECT_FALSE(iconShown(*dialog));
        QTest::mouseClick(link(*dialog), Qt::LeftButton);
        EXPECT_EQ(shell_.opened(), QStringList{fields[2]});
        EXPECT_EQ(data("random.txt"), "<missing>");
    }
}

TEST_F(ExitDialogTest, AHostileNoticeIsShownAsTextAndItsActionRefused)
{
    const struct {
        const char* what;
        QByteArray notice;
        QString shown;
    } cases[] = {
        {"markup", "<b>Free</b>~9.9~<img src='x'>~<a href='y'>Click</a>~https://ok.test/", "<b>Free</b> - 9.9<img src='x'>"},
        {"a local file", "Look~9.9~ here~Open~file:///etc/passwd", "Look - 9.9 here"},
        {"a command", "Run~9.9~ this~Go~/bin/sh -c reboot", "Run - 9.9 this"},
        {"plain http", "Old~9.9~ site~Go~http://insecure.test/", "Old - 9.9 site"},
        {"an update with a line break", "Get~9.9~ it~Go~update\r\n", "Get - 9.9 it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dialog = shownAt("5", "update.txt", c.notice);
        EXPECT_EQ(shownText(*dialog), c.shown);
        EXPECT_EQ(dialog->findChild<QLabel*>("lblDidYOuKnow")->textFormat(), Qt::PlainText);
        EXPECT_EQ(link(*dialog)->textFormat(), Qt::PlainText);
        QTest::mouseClick(link(*dialog), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        if (std::string(c.what) == "markup")
            EXPECT_EQ(shell_.opened(), QStringList{"https://ok.test/"}) << "an https page is fine";
        else
            EXPECT_TRUE(shell_.opened().isEmpty());
        EXPECT_TRUE(starter_.started().isEmpty());
    }
}

TEST_F(ExitDialogTest, AHugeNoticeIsReadOnlyUpToTheCap)
{
    auto dialog = shownAt("5", "update.txt", "Big~9.9~" + QByteArray(70 * 1024, 'x') + "~Go~update");
    // The fields past the cap are not read: the notice has too few and the design texts stay.
    EXPECT_EQ(dialog->action(), "home");
    EXPECT_LE(shownText(*dialog).size(), ExitDialog::kTextMaxBytes);
}

TEST_F(ExitDialogTest, AnUpdaterThatCannotStartIsReported)
{
    starter_.failWith("Permission denied");
    auto dialog = shownAt("5", "update.txt", "New~2.2~ out~Get~update");
    QTest::mouseClick(link(*dialog), Qt::LeftButton);
    EXPECT_EQ(reporter_.texts(), QStringList{"Could not launch update Permission denied\r\n"
                                             "Please run update from your brenvoke program files folder"});
}

TEST_F(ExitDialogTest, AnEmptyTextShowsNothing)
{
    setStored("winnerbannerCtr", "10");
    writeData("random.txt", "");
    bool shown = true;
    exitOnce(&shown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(stored("winnerbannerCtr"), "11");
}

TEST(ExitDialogTimestamp, ReadsBothForms)
{
    EXPECT_EQ(readTimestamp("2026-12-16T10:00:00"), QDate(2026, 12, 16));
    EXPECT_EQ(readTimestamp("2026-12-16"), QDate(2026, 12, 16));
    EXPECT_EQ(readTimestamp("8/1/2010"), QDate(2010, 8, 1));
    EXPECT_EQ(readTimestamp("12/31/2025 11:59:59 PM"), QDate(2025, 12, 31));
    EXPECT_EQ(readTimestamp("31/12/2025"), std::nullopt);
    EXPECT_EQ(readTimestamp("soon"), std::nullopt);
}

} // namespace
