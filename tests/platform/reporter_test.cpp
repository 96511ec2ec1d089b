#include "platform/message_box_reporter.h"
#include "support/recording_reporter.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// What a user saw in the message box that the reporter opened, and the button pressed.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString iconName;   // what a screen reader calls the icon's picture
};

// Waits for the next message box to appear, notes what it shows and presses a button.
void answerNextBox(SeenBox& seen, QMessageBox::StandardButton press)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        QString iconName;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull())
                iconName = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), iconName};
        box->button(press)->click();
    });
    timer->start(5);
}

TEST(MessageBoxReporterTest, ShowsTheTextTitleAndIconWithAnOkButton)
{
    MessageBoxReporter reporter;
    SeenBox seen;
    answerNextBox(seen, QMessageBox::Ok);
    reporter.message("The file <gnubg.weights> is the wrong version", "brenvoke", Reporter::Icon::Exclamation);
    EXPECT_EQ(seen.text, "The file <gnubg.weights> is the wrong version");
    EXPECT_EQ(seen.title, "brenvoke");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

TEST(MessageBoxReporterTest, BoxWithoutTitleCarriesTheProgramName)
{
    MessageBoxReporter reporter;
    SeenBox seen;
    answerNextBox(seen, QMessageBox::Ok);
    reporter.message("hello");
    EXPECT_EQ(seen.title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

TEST(MessageBoxReporterTest, QuestionIsYesOrNo)
{
    const struct {
        QMessageBox::StandardButton press;
        bool expected;
    } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        MessageBoxReporter reporter;
        SeenBox seen;
        answerNextBox(seen, c.press);
        EXPECT_EQ(reporter.ask("Resign?", "Question"), c.expected);
        EXPECT_EQ(seen.text, "Resign?");
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    }
}

TEST(RecordingReporterFake, RecordsInOrderAndAnswersFromTheQueue)
{
    RecordingReporter reporter;
    reporter.queueAnswer(true);
    reporter.queueAnswer(false);
    reporter.message("one", "t", Reporter::Icon::Critical);
    EXPECT_TRUE(reporter.ask("two"));
    EXPECT_FALSE(reporter.ask("three"));
    EXPECT_FALSE(reporter.ask("four"));  // queue empty: the default answer
    reporter.setDefaultAnswer(true);
    EXPECT_TRUE(reporter.ask("five"));

    using Entry = RecordingReporter::Entry;
    ASSERT_EQ(reporter.entries().size(), 5);
    EXPECT_EQ(reporter.entries()[0], (Entry{Entry::Kind::Message, "one", "t", Reporter::Icon::Critical}));
    EXPECT_EQ(reporter.entries()[1].kind, Entry::Kind::Question);
    EXPECT_EQ(reporter.texts(), QStringList({"one", "two", "three", "four", "five"}));
}

} // namespace

TEST(MessageBoxReporterTest, TheIconSaysWhatKindOfMessageItIs)
{
    const struct {
        Reporter::Icon icon;
        const char* name;
    } cases[] = {{Reporter::Icon::Information, "Information"},
                 {Reporter::Icon::Exclamation, "Warning"},
                 {Reporter::Icon::Critical, "Error"},
                 {Reporter::Icon::Question, "Question"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxReporter reporter;
        SeenBox seen;
        answerNextBox(seen, QMessageBox::Ok);
        reporter.message("Done", "brenvoke", c.icon);
        EXPECT_EQ(seen.iconName, c.name);
    }
    MessageBoxReporter reporter;
    SeenBox seen;
    answerNextBox(seen, QMessageBox::No);
    reporter.ask("Resign?");
    EXPECT_EQ(seen.iconName, "Question");
}
