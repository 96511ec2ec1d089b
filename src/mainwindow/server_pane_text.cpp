#include "mainwindow/server_pane_text.h"
#include "base/split_string.h"

namespace {

const QString lineEnd = QStringLiteral("\r\n");

}

ServerPaneText::Update ServerPaneText::show(const QString& text, bool holding)
{
    Update update;
    const QStringList words = splitString(text, u"> \r\n");

    // The pane keeps its second half once it is too long, whether or not the text shows.
    if (pane_.size() > limit) {
        pane_ = pane_.mid(pane_.size() / 2);
        update.change = Change::Replaced;
    }

    if (!words.isEmpty()) {
        if (holding) {
            if (held_.isEmpty())
                held_ = pane_;
            for (const QString& word : words)
                held_ += word + QLatin1Char(' ');
            held_ += lineEnd;
        } else {
            if (!held_.isEmpty()) {
                pane_ = held_;
                held_.clear();
                update.change = Change::Replaced;
            }
            pane_ += text + lineEnd;
            update.shown = true;
            if (update.change == Change::None) {
                update.change = Change::Appended;
                update.appended = text + lineEnd;
            }
        }
    }

    update.untickHold = held_.size() > limit;
    return update;
}
