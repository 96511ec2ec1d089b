// What a screen reader is told beyond Qt's own: a box's value in its description, kept
// up to date (a password only as filled or empty), and read-only panes that the arrow
// keys read line by line and Tab leaves.
#include "platform/spoken_text.h"
#include "support/qt_print.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(SpokenText, AValueComesBeforeWhatTheBoxIsFor)
{
    const struct {
        const char* value;
        const char* about;
        const char* description;
    } cases[] = {
        {"alice", "", "alice"},
        {"fibs.com", "The host name of the server fibs.com", "fibs.com; The host name of the server fibs.com"},
        {"", "Enter sends a kibitz", "empty; Enter sends a kibitz"},
        {"", "", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(describedValue(c.value, c.about).toStdString(), c.description);
    }
    EXPECT_EQ(describedPassword(true, QString()), "filled");
    EXPECT_EQ(describedPassword(false, QStringLiteral("The password")), "empty; The password");
}

TEST(SpokenText, ALineBoxCarriesItsWholeTextAsItChanges)
{
    QLineEdit box;
    box.setAccessibleDescription(QStringLiteral("The host"));
    box.setText(QStringLiteral("fibs.co"));
    speakValueOf(box);
    EXPECT_EQ(box.accessibleDescription(), "fibs.co; The host");
    QTest::keyClick(&box, Qt::Key_M);
    EXPECT_EQ(box.accessibleDescription(), "fibs.com; The host");
    // Asked again, the box is still followed once: the value is not said twice.
    speakValueOf(box);
    box.clear();
    EXPECT_EQ(box.accessibleDescription(), "empty; The host");
}

TEST(SpokenText, APasswordBoxSaysOnlyWhetherItIsFilled)
{
    QLineEdit box;
    box.setEchoMode(QLineEdit::Password);
    speakValueOf(box);
    EXPECT_EQ(box.accessibleDescription(), "empty");
    box.setText(QStringLiteral("s3cret"));
    EXPECT_EQ(box.accessibleDescription(), "filled");
    EXPECT_FALSE(box.accessibleDescription().contains(QStringLiteral("s3cret")));
    box.clear();
    EXPECT_EQ(box.accessibleDescription(), "empty");
}

// An empty box reached by Tab for the first time would tell its caret's place before
// its focus, and a screen reader would take the caret for the arrival and stay silent.
TEST(SpokenText, AnEmptyBoxsFirstArrivalTellsNoCaretBeforeTheFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(QStringLiteral("x"));
    auto* kibitz = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(kibitz);
    speakValueOf(*kibitz);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QSignalSpy caret(kibitz, &QLineEdit::cursorPositionChanged);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), kibitz);
    EXPECT_EQ(caret.count(), 0);
}

TEST(SpokenText, AWindowsChoicesSayTheirEntryAndEditableOnesAreLeftToTheirText)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* plies = new QComboBox;
    plies->addItems({"0", "1", "2", "3"});
    plies->setAccessibleDescription(QStringLiteral("Search depth"));
    auto* lengths = new QComboBox;
    lengths->setEditable(true);
    lengths->addItems({" 1", " 3"});
    auto* user = new QLineEdit(QStringLiteral("alice"));
    for (QWidget* w : std::initializer_list<QWidget*>{plies, lengths, user})
        layout->addWidget(w);
    speakValuesOfBoxes(window);
    EXPECT_EQ(plies->accessibleDescription(), "0; Search depth");
    plies->setCurrentIndex(2);
    EXPECT_EQ(plies->accessibleDescription(), "2; Search depth");
    EXPECT_EQ(user->accessibleDescription(), "alice");
    // A screen reader reads an editable combo box by its text already.
    EXPECT_EQ(lengths->accessibleDescription(), QString());
    EXPECT_EQ(lengths->lineEdit()->accessibleDescription(), QString());
}

namespace {

template <class Pane>
void expectReadByLines(const char* what)
{
    SCOPED_TRACE(what);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* pane = new Pane;
    pane->setPlainText(QStringLiteral("first line\nsecond line\nthird line"));
    makeReadablePane(*pane);
    auto* after = new QLineEdit;
    layout->addWidget(pane);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(pane->isReadOnly());
    EXPECT_TRUE(pane->focusPolicy() & Qt::TabFocus);
    pane->setFocus();
    pane->moveCursor(QTextCursor::Start);
    QTest::keyClick(pane, Qt::Key_Down);
    EXPECT_EQ(pane->textCursor().block().text(), "second line");
    QTest::keyClick(pane, Qt::Key_Down);
    EXPECT_EQ(pane->textCursor().block().text(), "third line");
    QTest::keyClick(pane, Qt::Key_Up);
    EXPECT_EQ(pane->textCursor().block().text(), "second line");
    // Typing changes nothing, and Tab goes on to the next control.
    QTest::keyClicks(pane, "xy");
    EXPECT_EQ(pane->toPlainText(), "first line\nsecond line\nthird line");
    QTest::keyClick(pane, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

} // namespace

TEST(SpokenText, AReadablePaneIsReadLineByLineWithTheArrowsAndTabLeavesIt)
{
    expectReadByLines<QPlainTextEdit>("plain text pane");
    expectReadByLines<QTextEdit>("rich text pane");
}
