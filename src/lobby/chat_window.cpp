/*
 * Builds a fixed-size private chat window whose history and input box are placed from twip
 * rectangles divided by the twips-per-pixel factor, and registers an accessibility factory so a
 * screen reader treats each ChatWindow as a window of its own. Enter in the input box is caught by
 * the event filter and sends the typed text as a "shout" or "tell" line through the server link.
 * Closing a window in its normal state writes its size and place back to the settings in twips.
 * besideMainWindow computes where a new window opens.
 */
#include "lobby/chat_window.h"
#include "base/reporter.h"
#include "base/one_line.h"
#include "base/server_link.h"
#include "base/settings.h"
#include "lobby/styled_append.h"
#include "lobby/enter_key.h"
#include "lobby/typing_box.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

// Reported instead of sending when the link is down; the typed text stays in the box for another
// try.
const QString kNotSent = QStringLiteral("Could not send message..check your connection and try again");

// The designed window: 4830 by 3435 twips, the history at 120,135 (4515 by 2655), the
// input box at 135,2895 (4500 by 435).
constexpr QRect kWindowTwips(0, 0, 4830, 3435);
constexpr QRect kHistoryTwips(120, 135, 4515, 2655);
constexpr QRect kInputTwips(135, 2895, 4500, 435);

// What a screen reader says of the two panes; the partner's name follows.
const QString kHistoryName = QStringLiteral("Conversation with ");
const QString kHistoryDescription = QStringLiteral("Your lines and your partner's, as the server passes them on");
const QString kInputName = QStringLiteral("Your line to ");
const QString kInputDescription = QStringLiteral("Enter sends it");

// Integer division of each value: with t = 15 the window's 4830 by 3435 twips becomes 322 by 229
// pixels.
QRect pixels(const QRect& twips, int t)
{
    return QRect(twips.x() / t, twips.y() / t, twips.width() / t, twips.height() / t);
}

// A plain widget made a window reads as a filler; a chat window is a window of its own.
QAccessibleInterface* chatWindowAccessible(const QString& className, QObject* object)
{
    // Any other class, or an object that is not a widget, gets null, so Qt falls back to its own
    // interfaces.
    if (className == QLatin1String(ChatWindow::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}


} // namespace

// Example: for a main frame from x 0 to 799 on a screen from 0 to 1919 and a window 322 wide, left
// is 800 and fits. If the frame reached 1800, left would be the frame's left minus 322; if that
// fell below the screen's left, the window would sit against the screen's right edge. Each earlier
// open window puts it 30 pixels lower, and the clamp keeps it on the screen vertically.
QPoint besideMainWindow(const QRect& mainFrame, const QSize& size, const QRect& screen, int openBefore)
{
    constexpr int kStep = 30;
    const int top = mainFrame.top() + openBefore * kStep;
    int left = mainFrame.right() + 1;
    if (left + size.width() - 1 > screen.right())
        left = mainFrame.left() - size.width();
    if (left < screen.left())
        left = screen.right() - size.width() + 1;
    const int y = std::clamp(top, screen.top(), std::max(screen.top(), screen.bottom() - size.height() + 1));
    return {std::max(screen.left(), left), y};
}

ChatWindow::ChatWindow(ChatParts parts, const QString& partner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , parts_(parts)
    , chatWith_(partner)
    , sendsShouts_(partner == QLatin1String(kShoutsWindowCaption))
    , history_(new QPlainTextEdit(this))
    , input_(new QPlainTextEdit(this))
{
    // The static initialiser runs once per process, so the factory is installed once however many
    // windows are built.
    static const bool accessibleAsWindow = (QAccessible::installFactory(&chatWindowAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setObjectName(QStringLiteral("frmChat"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(partner);
    // Kept at least 1 so the divisions in pixels() can never divide by zero.
    const int t = std::max(1, parts_.twipsPerPixel);
    setFixedSize(pixels(kWindowTwips, t).size());
    history_->setObjectName(QStringLiteral("RichTextBox2"));
    history_->setGeometry(pixels(kHistoryTwips, t));
    makeTalkPane(*history_, parts_.style.kibitzBackground());
    history_->setAccessibleName(kHistoryName + partner);
    history_->setAccessibleDescription(kHistoryDescription);
    input_->setObjectName(QStringLiteral("txtChatSend"));
    input_->setGeometry(pixels(kInputTwips, t));
    input_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    input_->setAccessibleName(kInputName + partner);
    input_->setAccessibleDescription(kInputDescription);
    makeOneLineTypingBox(*input_);
    // The filter lets send() run on Enter before the box itself sees the key.
    input_->installEventFilter(this);
}

void ChatWindow::showChat(const QString& text, TextStyleId style)
{
    parts_.style.append(*history_, text, style);
    parts_.style.kibitzSound();
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == input_ && isEnterPress(event)) {
        send();
        // Returning true consumes the key, so Enter never puts a line break into the box.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChatWindow::send()
{
    const QString typed = input_->toPlainText();
    // An empty box sends nothing and reports nothing.
    if (typed.isEmpty())
        return;
    if (!parts_.server.isConnected()) {
        parts_.reporter.message(kNotSent);
        return;
    }
    QString command;
    if (sendsShouts_) {
        command = QStringLiteral("shout ");
    } else {
        // A tell with no partner name is dropped without a message, and the box keeps its text.
        if (chatWith_.isEmpty())
            return;
        command = QStringLiteral("tell ") + chatWith_ + QLatin1Char(' ');
    }
    parts_.server.sendLine(command + oneLine(typed));
    // Cleared only after the line went out, so any early return leaves the user's typing in place.
    input_->clear();
}

void ChatWindow::closeEvent(QCloseEvent* event)
{
    // A minimized or maximized window's geometry is not the size the user chose, so only the
    // normal state is saved; for example 322 pixels wide at 15 twips per pixel stores 4830.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const int t = parts_.twipsPerPixel;
        const QRect g = geometry();
        parts_.settings.cWidth = g.width() * t;
        parts_.settings.cHeight = g.height() * t;
        parts_.settings.chatXloc = g.x() * t;
        parts_.settings.chatYloc = g.y() * t;
    }
    QWidget::closeEvent(event);
}
