#pragma once
// An offline match started as the user starts one (the offline menu, then the
// invitation window's length and its Invite button), and the user's turn played by the
// hint.
#include "mainwindow/program.h"
#include "lobby/invite_window.h"
#include "game/checkers.h"
#include <gtest/gtest.h>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Returns once the invitation window's own loop has ended (a self-play match has been
// played on from inside it by then, as far as it went without the event loop). The
// offline menu is opened by `open`, the menu's own command unless told.
inline void startOfflineMatch(Program& program, int length, bool selfPlay = false,
                              const std::function<void()>& open = {})
{
    // The invitation window is modal: it is answered from inside its own loop, once it
    // is active, as the user sees it (its activation ends a self-play running before).
    std::function<void()> answer = [&] {
        auto* invite = program.window().findChild<InviteWindow*>("frmInvite");
        if (!invite || !invite->isVisible() || !invite->isActiveWindow()) {
            QTimer::singleShot(20, answer);
            return;
        }
        invite->findChild<QComboBox*>("Combo1")->setEditText(QString::number(length));
        invite->findChild<QCheckBox*>("chkSelfPlay")->setChecked(selfPlay);
        invite->findChild<QPushButton*>("cmdInvite")->click();
    };
    QTimer::singleShot(0, answer);
    if (open)
        open();
    else
        program.playOffline();
}

// One step of the hint ("24-18", "bar-20", "5-off") pressed on its checker with the
// button of the die it uses: the left plays the larger die, the right the smaller; once
// one die is played the other goes by either button.
inline void enterHintStep(Match& match, const QString& step)
{
    const QStringList ends = step.split('-');
    ASSERT_EQ(ends.size(), 2) << step.toStdString();
    const int from = ends[0] == "bar" ? 25 : ends[0].toInt();
    const int to = ends[1] == "off" ? 0 : ends[1].toInt();
    const GameState& gs = match.state();
    BoardPress press;
    press.button = from - to == gs.die2 && gs.die1 != gs.die2 ? BoardPress::Right : BoardPress::Left;
    press.checkerPlaces = {from == 25 ? place::BlackBar : from};
    match.press(press);
}

// The user's turn: without dice a press on the right half rolls; with dice the hint's
// steps are entered, and a press on the dice commits them.
inline void playTheLocalTurnByTheHint(Program& program)
{
    Match& match = program.match();
    const GameState& gs = match.state();
    if (gs.die1 == 0) {
        BoardPress roll;
        roll.rightHalf = true;
        match.press(roll);
        return;
    }
    program.window().button(Control::HintButton)->click();
    for (const QString& step : gs.bestMovePlayer.split(' ', Qt::SkipEmptyParts))
        enterHintStep(match, step);
    BoardPress commit;
    commit.onDice = true;
    match.press(commit);
}
