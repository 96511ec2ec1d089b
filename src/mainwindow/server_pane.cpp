#include "mainwindow/server_pane.h"
#include "platform/style_conversion.h"
#include "base/accessible_names.h"
#include "base/visible_text.h"
#include "platform/spoken_text.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace {

const QString holdCaption = QStringLiteral("Disable Auto Scroll");

// The pane holds CR LF line ends as received; the text box breaks lines at LF. Other
// control characters show as marks: a NUL would end the pane's text for a screen reader.
QString displayed(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return visibleText(text, KeptBreaks::TabsAndLineBreaks);
}

}

ServerPane::ServerPane(const FontSetting& style)
    : txtTerminal_(std::make_unique<QPlainTextEdit>())
    , ckAutoScroll_(std::make_unique<QCheckBox>(holdCaption))
{
    txtTerminal_->setObjectName(QStringLiteral("txtTerminal"));
    txtTerminal_->setAccessibleName(accessible::serverPane);
    txtTerminal_->setAccessibleDescription(accessible::serverPaneText);
    makeReadablePane(*txtTerminal_);
    // Always on once the main window has shown (MainWindow::showPaneScrollBars).
    txtTerminal_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtTerminal_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ckAutoScroll_->setObjectName(QStringLiteral("ckAutoScroll"));
    setServerStyle(style);
}

ServerPane::~ServerPane() = default;

void ServerPane::setServerStyle(const FontSetting& style)
{
    QPalette palette = txtTerminal_->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, colourOf(style.colour));
    txtTerminal_->setPalette(palette);
    txtTerminal_->setFont(fontOf(style));
}

void ServerPane::showTerminal(const QString& text)
{
    const auto update = content_.show(text, ckAutoScroll_->isChecked());
    switch (update.change) {
    case ServerPaneText::Change::None:
        break;
    case ServerPaneText::Change::Appended: {
        QTextCursor end = txtTerminal_->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText(displayed(update.appended));
        break;
    }
    case ServerPaneText::Change::Replaced:
        txtTerminal_->setPlainText(displayed(content_.text()));
        break;
    }
    if (update.shown)
        scrollToEnd();
    if (update.untickHold)
        ckAutoScroll_->setChecked(false);
}

void ServerPane::clear()
{
    content_.clear();
    txtTerminal_->clear();
}

void ServerPane::scrollToEnd()
{
    QTextCursor end = txtTerminal_->textCursor();
    end.movePosition(QTextCursor::End);
    txtTerminal_->setTextCursor(end);
    txtTerminal_->verticalScrollBar()->setValue(txtTerminal_->verticalScrollBar()->maximum());
}
