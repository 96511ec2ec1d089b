#include "mainwindow/window_board_ui.h"
#include "mainwindow/main_window.h"
#include <QLabel>
#include <QToolButton>

namespace {

::Control windowControl(BoardUi::Control control)
{
    switch (control) {
    case BoardUi::Control::Accept: return ::Control::AcceptButton;
    case BoardUi::Control::Reject: return ::Control::RejectButton;
    case BoardUi::Control::AcceptMenu: return ::Control::Accept;
    case BoardUi::Control::RejectMenu: return ::Control::Reject;
    case BoardUi::Control::Undo: return ::Control::UndoButton;
    }
    return ::Control::UndoButton;
}

}

WindowBoardUi::WindowBoardUi(MainWindow& window)
    : window_(window)
{
    blink_.setInterval(blinkIntervalMs);
    QObject::connect(&blink_, &QTimer::timeout, &blink_, [this] {
        if (blinkTick)
            blinkTick();
    });
}

void WindowBoardUi::setText(Label label, const QString& text)
{
    QLabel* shown = window_.label(windowLabelOf(label));
    shown->setText(text);
    // The name labels size themselves to their text and the labels under them follow.
    window_.relayOutLabels();
}

void WindowBoardUi::setEnabled(Control control, bool enabled)
{
    window_.setCommandEnabled(windowControl(control), enabled);
}

void WindowBoardUi::showAutoRollPicture(bool askBeforeRoll)
{
    QToolButton* button = window_.button(::Control::AutoRollButton);
    button->setCheckable(true);
    button->setChecked(askBeforeRoll);
}

void WindowBoardUi::hidePlayerList()
{
    window_.playerListView().hide();
}

void WindowBoardUi::setStatusBlink(bool on)
{
    if (on)
        blink_.start();
    else
        blink_.stop();
}
