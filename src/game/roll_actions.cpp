#include "game/roll_actions.h"
#include "game/shown_moments.h"
#include "game/side_names.h"
#include "game/resign_texts.h"
#include "game/captions.h"
#include "game/board_line.h"
#include "game/board_reader.h"
#include "game/move_rules.h"

namespace {

const QString kRollCommand = QStringLiteral("roll ");
const QString kAcceptCommand = QStringLiteral("accept ");
const QString kRejectCommand = QStringLiteral("reject");
const QString kYouRoll = QStringLiteral("You roll ");
const QString kEngineRolls = QStringLiteral("GnuBG rolls ");
const QString kAnd = QStringLiteral(" and ");
const QString kYouAccept = QStringLiteral("You accept the double. The cube shows ");
const QString kSendingResign = QStringLiteral("Sending resign request..");

struct ResignQuestion {
    const QString& command;
    const char* question;
    const char* title;
};

const ResignQuestion kResignQuestions[] = {
    {resignBackgammon, "Do you want to resign 'backgammon' ?", "Resign Backgammon"},
    {resignGammon, "Do you want to resign 'gammon' ?", "Resign Gammon"},
    {resignNormal, "Do you want to resign 'normal ?", "Resign Normal"},
};

} // namespace

void RollActions::rollAction()
{
    if (ctx_.server.isConnected())
        ctx_.server.sendLine(kRollCommand);
    else if (ctx_.gs.ismyTurn && !ctx_.gs.gameOver)
        rollDice();
}

void RollActions::rollDice()
{
    GameState& gs = ctx_.gs;
    if (ctx_.server.isConnected()) {
        ctx_.server.sendLine(kRollCommand);
        return;
    }
    ctx_.pauses.processEvents();
    if (gs.die1 > 0 || gs.die2 > 0)
        return;
    ctx_.blink.set(false);
    const int first = ctx_.dice.roll();
    const int second = ctx_.dice.roll();
    const bool local = gs.ismyTurn;
    const QString text = (local ? kYouRoll : kEngineRolls) + QString::number(first) + kAnd + QString::number(second) + u'.';
    if (gs.isLogging)
        ctx_.lines.gameLog << text;
    emit ctx_.events.serverPaneLine(text);
    const std::array<int, 4> dice = local ? std::array<int, 4>{first, second, 0, 0} : std::array<int, 4>{0, 0, first, second};
    BoardLine line = boardLineFromModel(gs, gs, sidename::you, sidename::engine, dice);
    emit ctx_.events.boardWanted();
    // The roll's board line is logged as a server's would be and read at once.
    logMatchLine(gs, ctx_.lines, formatBoardLine(line));
    reader_.boardLine(checkedBoardLine(std::move(line)));
}

void RollActions::lowerPanelClick()
{
    ctx_.blink.set(false);
    showStatus(ctx_.gs.facts, ctx_.events, QString());
    if (pointsOf(ctx_.gs.facts.length) != 1)
        rollAction();
}

void RollActions::accept()
{
    GameState& gs = ctx_.gs;
    emit ctx_.events.controlEnabled(GameControl::AcceptMenu, false);
    emit ctx_.events.controlEnabled(GameControl::RejectMenu, false);
    ctx_.blink.set(false);
    const auto settle = [&] {
        gs.blackOwnsCube = true;
        showWholeBoard(ctx_);
        gs.isDoubled = false;
        emit ctx_.events.controlEnabled(GameControl::Accept, false);
        emit ctx_.events.controlEnabled(GameControl::Reject, false);
    };
    if (ctx_.server.isConnected()) {
        if (ctx_.server.sendLine(kAcceptCommand))
            settle();
        return;
    }
    if (!gs.isBot)
        return;
    const QString text = kYouAccept + QString::number(gs.theCubeVal) + u'.';
    if (gs.isLogging)
        ctx_.lines.gameLog << text;
    emit ctx_.events.serverPaneLine(text);
    if (gs.theMatchscore1 + gs.theCubeVal >= gs.thematchlength)
        gs.isCubeDead = true;
    settle();
    gs.AskToDouble = true;
    emit ctx_.events.autoRollPictureShown(true);
    rollDice();
}

void RollActions::reject()
{
    GameState& gs = ctx_.gs;
    ctx_.blink.set(false);
    announceDoubleAnswers(ctx_.events, false);
    if (ctx_.server.isConnected())
        ctx_.server.sendLine(kRejectCommand);
    else if (gs.isDoubled)
        ctx_.offline.localSidePassesDouble();
    gs.isDoubled = false;
}

void RollActions::rejectButton()
{
    if (ctx_.server.isConnected() || !ctx_.gs.isMatchOver)
        reject();
}

void RollActions::resign()
{
    GameState& gs = ctx_.gs;
    const QString type = getResignType(gs, 0);
    for (const ResignQuestion& q : kResignQuestions) {
        if (type != q.command)
            continue;
        if (!ctx_.reporter.ask(QString::fromLatin1(q.question), QString::fromLatin1(q.title)))
            return;
        if (ctx_.server.isConnected()) {
            if (ctx_.server.sendLine(type))
                showStatus(ctx_.gs.facts, ctx_.events, kSendingResign);
        } else if (gs.isBot) {
            mover_.winnerWhite();
            ctx_.offline.checkOfflineGameEnd(QString());
            if (gs.gameOver && !gs.isMatchOver)
                ctx_.offline.showStartBoard();
        }
        return;
    }
}

void RollActions::statusBlink()
{
    GameState& gs = ctx_.gs;
    const QString now = gs.facts.status;
    if (!now.isEmpty())
        gs.blink.text = now;
    // The blink's state is set before the status is announced: the status line reads
    // it to keep the blanked text for screen readers.
    gs.blink.off = !gs.blink.off;
    showStatus(ctx_.gs.facts, ctx_.events, gs.blink.off ? QString() : gs.blink.text);
    if (ctx_.gs.facts.player1 != sidename::you && ctx_.server.isOnline())
        ctx_.blink.set(false);
}
