// The boxes the user types one line into for the server, the main window's typing box
// and a chat window's input box: Tab moves on to the next control and types nothing,
// so the keyboard is never trapped in them and no tab is ever sent.
#include "talk_fixture.h"
#include <QApplication>
#include <QTest>

TEST(TypingBoxes, TabLeavesEveryOneLineTypingBoxAndTypesNothing)
{
    TalkRig rig;
    rig.window.show();
    rig.talk->openChat(QStringLiteral("bob"));
    ChatWindow* chat = rig.talk->chats().find("bob");
    ASSERT_TRUE(chat);
    const std::pair<const char*, QPlainTextEdit*> boxes[] = {{"typing box", rig.talk->typed().txtType()},
                                                             {"chat input box", chat->input()}};
    for (const auto& [what, box] : boxes) {
        SCOPED_TRACE(what);
        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "hi");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(box->toPlainText(), "hi");
    }
}
