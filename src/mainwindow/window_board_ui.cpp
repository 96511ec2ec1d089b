#include "mainwindow/window_board_ui.h"
#include "mainwindow/main_window.h"
#include <QLabel>
#include <QToolButton>

namespace {

const char* labelName(BoardUi::Label label)
{
    switch (label) {
    case BoardUi::Label::Player1: return "lblPlayer1";
    case BoardUi::Label::Player2: return "lblPlayer2";
    case BoardUi::Label::Score1: return "lblScore1";
    case BoardUi::Label::Score2: return "lblScore2";
    case BoardUi::Label::Match: return "lblMatch";
    case BoardUi::Label::Status: return "lblStatus";
    case BoardUi::Label::PipsBlack: return "lblpipb";
    case BoardUi::Label::PipsWhite: return "lblpipw";
    }
    return "lblStatus";
}

const char* controlName(BoardUi::Control control)
{
    switch (control) {
    case BoardUi::Control::Accept: return "cmdAccept";
    case BoardUi::Control::Reject: return "cmdReject";
    case BoardUi::Control::AcceptMenu: return "mnuAccept";
    case BoardUi::Control::RejectMenu: return "mnuReject";
    case BoardUi::Control::Undo: return "cmdUndo";
    }
    return "cmdUndo";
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
    QLabel* shown = window_.label(QString::fromLatin1(labelName(label)));
    shown->setText(text);
    // The name labels size themselves to their text and the labels under them follow.
    window_.relayOutLabels();
}

void WindowBoardUi::setEnabled(Control control, bool enabled)
{
    window_.setCommandEnabled(QString::fromLatin1(controlName(control)), enabled);
}

void WindowBoardUi::showAutoRollPicture(bool askBeforeRoll)
{
    QToolButton* button = window_.button(QStringLiteral("cmdDouble2"));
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
