#include "game/roll_actions.h"
#include "game/shown_moments.h"
#include "game/side_names.h"
#include "game/resign_texts.h"
#include "game/captions.h"
#include "game/board_line.h"
#include "game/board_reader.h"
#include "game/move_rules.h"
#include "game/dead_cube.h"
#include <iterator>

namespace {

const QString kRollCommand = QStringLiteral("roll ");
const QString kAcceptCommand = QStringLiteral("accept ");
const QString kRejectCommand = QStringLiteral("reject");
const QString kYouRoll = QStringLiteral("You roll ");
const QString kEngineRolls = QStringLiteral("GnuBG rolls ");
const QString kAnd = QStringLiteral(" and ");
const QString kYouAccept = QStringLiteral("You accept the double. The cube shows ");
const QString kSendingResign = QStringLiteral("Sending resign request..");

// The three resignations from the least to the most: what the command sends, the
// question and title of the box that offers it first, its button, its stake.
struct ResignClass {
    const QString& command;
    const char* question;
    const char* title;
    const char* choice;
    int weight;
};

const ResignClass kResignClasses[] = {
    {resignNormal, "Do you want to resign 'normal' ?", "Resign Normal", "Normal", 1},
    {resignGammon, "Do you want to resign 'gammon' ?", "Resign Gammon", "Gammon", 2},
    {resignBackgammon, "Do you want to resign 'backgammon' ?", "Resign Backgammon", "Backgammon", 3},
};

const ResignClass* resignClassOf(const QString& command)
{
    for (const ResignClass& c : kResignClasses)
        if (c.command == command)
            return &c;
    return nullptr;
}

const QString kRefusedStart = QStringLiteral("GnuBG refuses the resignation: it plays on for a ");
const QString kRefused = QStringLiteral("GnuBG refuses the resignation: it plays on.");
const QString kNoResignAnswer = QStringLiteral("GnuBG gave no answer to the resignation: the game goes on.");
const QString kNoGameToResign = QStringLiteral("No game against GnuBG runs: there is nothing to resign.");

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
    BoardLine line = boardLineFromModel(gs, gs, gs.facts, sidename::you, sidename::engine, dice);
    emit ctx_.events.boardWanted();
    // The roll's board line is logged as a server's would be and read at once.
    logMatchLine(gs, ctx_.lines, formatBoardLine(line));
    reader_.boardLine(checkedBoardLine(std::move(line)), *this);
}

void RollActions::lowerPanelClick()
{
    ctx_.blink.set(false);
    showStatus(ctx_.gs.facts, ctx_.events, QString());
    if (ctx_.gs.facts.lengthPoints() != 1)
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
        gs.cubeOfferedTo = 0;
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
    if (cubeReachesMatchLength(gs.facts, gs.facts.localScore(), gs.theCubeVal))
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
    gs.cubeOfferedTo = 0;
}

void RollActions::rejectButton()
{
    if (ctx_.server.isConnected() || !ctx_.gs.isMatchOver)
        reject();
}

void RollActions::resign()
{
    // The question names the class the position gives; the choices go from the least
    // costly up, so the default (what Enter presses) gives away a single game at most.
    const ResignClass* found = resignClassOf(getResignType(ctx_.gs, 0));
    if (!found)
        return;
    QStringList buttons;
    for (const ResignClass& c : kResignClasses)
        buttons << QString::fromLatin1(c.choice);
    const int picked =
        ctx_.reporter.choose(QString::fromLatin1(found->question), QString::fromLatin1(found->title), buttons);
    if (picked >= 0 && picked < int(std::size(kResignClasses)))
        offerResignation(kResignClasses[picked].command);
}

std::optional<bool> RollActions::engineTakes(const QString& command)
{
    return ctx_.engine.acceptsResignation(engineQuery(ctx_.gs, 0, 0, 0, ctx_.settings.prfGnuPlyEval), command);
}

void RollActions::offerResignation(const QString& command)
{
    GameState& gs = ctx_.gs;
    const ResignClass* offered = resignClassOf(command);
    if (!offered)
        return;
    if (ctx_.server.isConnected()) {
        if (ctx_.server.sendLine(command))
            showStatus(ctx_.gs.facts, ctx_.events, kSendingResign);
        return;
    }
    if (!gs.isBot)
        return;
    if (!gs.isPlaying || gs.gameOver) {
        emit ctx_.events.serverPaneLine(kNoGameToResign);
        showStatus(ctx_.gs.facts, ctx_.events, kNoGameToResign);
        return;
    }
    // Whether the engine takes it is the engine's judgement of the position; refused, it
    // names the least resignation it would take, for the player's next offer.
    const auto tell = [this](const QString& text) {
        emit ctx_.events.serverPaneLine(text);
        showStatus(ctx_.gs.facts, ctx_.events, text);
    };
    const std::optional<bool> taken = engineTakes(command);
    if (!taken)
        return tell(kNoResignAnswer);
    if (!*taken) {
        for (const ResignClass& c : kResignClasses) {
            if (c.weight <= offered->weight)
                continue;
            if (const std::optional<bool> more = engineTakes(c.command); more && *more)
                return tell(kRefusedStart + QString::fromLatin1(c.choice).toLower() + u'.');
        }
        return tell(kRefused);
    }
    mover_.winnerWhite();
    ctx_.offline.checkOfflineGameEnd(command);
    if (gs.gameOver && !gs.isMatchOver)
        ctx_.offline.showStartBoard();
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
