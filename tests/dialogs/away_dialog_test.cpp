// The away dialog: the line it sends for the typed text, and nothing when offline or
// cancelled.
#include "dialogs/away_dialog.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct RecordingLink {
    bool online = true;
    bool away = false;
    QStringList sent;
    AwayServer server()
    {
        return {[this] { return online; }, [this](const QString& line) {
                    if (online)
                        sent << line;
                }, [this] { return away; }};
    }
};

} // namespace

TEST(AwayDialog, OkSendsTheTypedTextAsOneLine)
{
    struct Case {
        const char* what;
        QString typed;
        bool away;
        QString line;
    } cases[] = {
        {"a text", "at lunch", false, "away at lunch "},
        {"no text", "", false, "away  "},
        {"pasted line ends and tabs", "at\r\nlunch\tsoon", false, "away at  lunch soon "},
        {"already away", "at lunch", true, "back "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLink link;
        link.away = c.away;
        QPointer<AwayDialog> dialog = new AwayDialog(link.server());
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), "Away Message");
        dialog->findChild<QComboBox*>("Combo1")->lineEdit()->setText(c.typed);
        dialog->findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(link.sent, QStringList{c.line});
        EXPECT_FALSE(dialog && dialog->isVisible());
        delete dialog.data();
    }
}

TEST(AwayDialog, CancelAndOfflineSendNothing)
{
    RecordingLink link;
    auto* dialog = new AwayDialog(link.server());
    dialog->show();
    dialog->findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(dialog->isVisible());
    delete dialog;
    link.online = false;
    dialog = new AwayDialog(link.server());
    dialog->show();
    dialog->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(link.sent.isEmpty());
    delete dialog;
}
