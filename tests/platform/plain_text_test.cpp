// Texts from outside where Qt would read markup: a tool tip shows them letter for
// letter, and a window title keeps its "[*]".
#include "platform/plain_text.h"
#include <QLabel>
#include <QTextDocument>
#include <QWindow>
#include <gtest/gtest.h>

TEST(PlainText, AToolTipShowsMarkupAsWrittenAndLeavesPlainTextAlone)
{
    const char* const cases[] = {"plain words", "<h1>BIG</h1>", "<b>carol</b> & bob", "a < b > c"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        QTextDocument shown;
        const QString tip = plainToolTip(QString::fromLatin1(text));
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        EXPECT_EQ(shown.toPlainText(), QString::fromLatin1(text));
    }
    EXPECT_EQ(plainToolTip("plain words"), "plain words");
}

TEST(PlainText, AWindowTitleKeepsEveryModifiedMark)
{
    const char* const cases[] = {"bob", "a[*]b", "[*]", "[*][*]", "[[*]]", "x [*] y [*]"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        QWidget window;
        window.setWindowTitle(plainTitle(QString::fromLatin1(text)));
        window.show();
        ASSERT_TRUE(window.windowHandle());
        EXPECT_EQ(window.windowHandle()->title(), QString::fromLatin1(text));
    }
}
