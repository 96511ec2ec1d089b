#include "mainwindow/board_labels.h"
#include "game/captions.h"
#include "game/match.h"
#include "mainwindow/engine_notices.h"
#include "mainwindow/main_window.h"
#include "mainwindow/platform_ports.h"
#include "mainwindow/status_line.h"
#include <QLabel>
#include <QToolButton>

namespace {

::Control windowControl(GameControl control)
{
    switch (control) {
    case GameControl::Accept: return ::Control::AcceptButton;
    case GameControl::Reject: return ::Control::RejectButton;
    case GameControl::AcceptMenu: return ::Control::Accept;
    case GameControl::RejectMenu: return ::Control::Reject;
    case GameControl::Undo: return ::Control::UndoButton;
    }
    return ::Control::UndoButton;
}

}

BoardLabels::BoardLabels(MainWindow& window, const Match& game, const EngineNotices& notices,
                         const WindowEngineUi& engineUi)
    : window_(window)
{
    const MatchEvents& events = game.events();
    const auto follow = [&](auto announcement, auto show) { followAnnouncement(events, announcement, &follower_, show); };
    const auto followEngine = [&](const auto& announcer, auto announcement, auto show) {
        QObject::connect(&announcer, announcement, &follower_, show, Qt::DirectConnection);
    };
    follow(&MatchEvents::labelChanged, [this, &game](GameLabel label) {
        if (label == GameLabel::Status)
            showGameStatus(game);
        else
            showGameLabel(window_, label, captionOf(game.state(), label));
    });
    follow(&MatchEvents::controlEnabled, [this](GameControl control, bool enabled) { setEnabled(control, enabled); });
    follow(&MatchEvents::autoRollPictureShown, [this](bool asks) { showAutoRollPicture(asks); });
    follow(&MatchEvents::boardWanted, [this] { hidePlayerList(); });
    follow(&MatchEvents::winChancesShown,
           [this](const QString& local, const QString& engine) { showWinChances(window_, local, engine); });
    followEngine(notices, &EngineNotices::noticeShown, [this](const QString& text) { showStatus(text, false); });
    followEngine(notices, &EngineNotices::noticeOver, [this, &game] { showGameStatus(game); });
    followEngine(engineUi, &WindowEngineUi::winChancesShown,
                 [this](const QString& local, const QString& engine) { showWinChances(window_, local, engine); });
}

void BoardLabels::showGameStatus(const Match& game)
{
    // The blink blanks the picture only: a screen reader polling the line between two
    // blinks still hears the advice.
    const GameState& gs = game.state();
    const bool blankedByBlink = game.isStatusBlinking() && gs.blink.off && gs.facts.status.isEmpty();
    showStatus(blankedByBlink ? gs.blink.text : captionOf(gs, GameLabel::Status), blankedByBlink);
}

void BoardLabels::showStatus(const QString& text, bool blanked)
{
    window_.statusLine().setTextHidden(blanked);
    showGameLabel(window_, GameLabel::Status, text);
}

void BoardLabels::setEnabled(GameControl control, bool enabled)
{
    window_.setCommandEnabled(windowControl(control), enabled);
}

void BoardLabels::setDoubleAnswers(bool enabled)
{
    for (GameControl c : doubleAnswerControls)
        setEnabled(c, enabled);
}

void BoardLabels::showAutoRollPicture(bool askBeforeRoll)
{
    QToolButton* button = window_.button(::Control::AutoRollButton);
    button->setCheckable(true);
    button->setChecked(askBeforeRoll);
}

void BoardLabels::hidePlayerList()
{
    window_.playerListView().hide();
}

void showGameLabel(MainWindow& window, GameLabel label, const QString& text)
{
    QLabel* shown = window.label(windowLabelOf(label));
    shown->setText(text);
    // The name labels size themselves to their text and the labels under them follow,
    // once for all the labels a line of the server changes.
    window.relayOutLabelsSoon();
}

void showWinChances(MainWindow& window, const QString& local, const QString& engine)
{
    for (const auto& [which, text] : {std::pair{WindowLabel::WinsBlack, local}, std::pair{WindowLabel::WinsWhite, engine}}) {
        QLabel* wins = window.label(which);
        wins->setText(text);
        wins->adjustSize();
    }
}
