/*
 * Turns the local player's presses into checker moves, doubles and committed turns. press sends a
 * press to the checkers, the dice, the cube or the right half. Checker presses record moves in
 * turnMoves and turnDice and move the black checkers, while dice and cube presses go through
 * pickUp to offerDouble or commit. commit sends the move online, or offline lets the engine decide
 * on doubling before the next roll. undoMove restores the turn-start board and recounts the legal
 * moves that pressOnDice waits for.
 */
#include "game/turn_controller.h"
#include "game/text_rules.h"
#include "game/shown_moments.h"
#include "game/offline_lines.h"
#include "game/captions.h"
#include "game/move_rules.h"
#include "game/move_text.h"
#include "game/pip_count.h"
#include "game/turn_start.h"
#include "game/dead_cube.h"

namespace {

const QString kLargerDieRule = QStringLiteral("Official rules of Backgammon require you move large number ");
const QString kCubeDisabled = QStringLiteral("Cube has been disabled in preferences.");
const QString kDoubleQuestion = QStringLiteral("Do you want to double?");
const QString kDoubleTitle = QStringLiteral("Confirming Double");
const QString kDoubleCommand = QStringLiteral("double ");
const QString kMoveCommand = QStringLiteral("move ");
const QString kWaitingFor = QStringLiteral("Waiting for ");
const QString kToAccept = QStringLiteral(" to accept or give-up");
const QString kWaitingForMove = QStringLiteral("Waiting for  ");
const QString kMoveWord = QStringLiteral(" move ");
const QString kEngineAccepts = QStringLiteral("GnuBG accepts the double. The cube shows ");
const QString kNoCubeVerdict = QStringLiteral("GnuBG gave no answer to the double: the cube stays at ");
// The count is of the checker moves the roll lets the player make, not of his choices.
const QString kOneLegalMove = QStringLiteral("You can move only 1 checker");
const QString kThereAre = QStringLiteral("You can move ");
const QString kLegalMoves = QStringLiteral(" checkers");
const QString kDingSound = QStringLiteral("ding");

// The pauses, in milliseconds, after the local side's double, after the engine takes, and before
// self-play answers the engine's double.
constexpr int kAfterOwnDoubleMs = 2000;
constexpr int kAfterTakeMs = 1000;
constexpr int kSelfPlayAnswerMs = 2000;

} // namespace

// This runs when resetMoveEntry asks for it (matchStarts and undoMove set it) at the next press,
// and directly on a bar press and on a commit.
void TurnController::resetEntry()
{
    GameState& gs = ctx_.gs;
    gs.movesMade = 0;
    gs.activeDie = 0;
    gs.movesEntered = 0;
    gs.firstDie = 0;
    gs.moreMovesAllowed = true;
    gs.resetMoveEntry = false;
}

void TurnController::press(const BoardPress& press)
{
    const int button = press.button;
    GameState& gs = ctx_.gs;
    if (!gs.ismyTurn)
        return;
    ctx_.blink.set(false);
    if (gs.resetMoveEntry)
        resetEntry();
    // The first press of a turn picks the die by its button, and every later press uses the other
    // one. Example: pressing button 2 first gives die 2, then die 1 for each press that follows.
    if (gs.movesEntered != 0) {
        if (gs.firstDie == 1)
            gs.activeDie = 2;
        else if (gs.firstDie == 2)
            gs.activeDie = 1;
    } else {
        gs.activeDie = button;
        gs.firstDie = button;
    }
    if (gs.movesMade == 0)
        gs.moreMovesAllowed = true;
    // Checkers are tried only while both dice show, and a press on any checker place ends the
    // press there, whether or not a checker moved.
    if (gs.isPlaying && gs.moreMovesAllowed && gs.die1 > 0 && gs.die2 > 0 && pressOnCheckers(press.checkerPlaces))
        return;
    if (!gs.isPlaying)
        return;
    if ((press.onDice && pressOnDice()) || (press.onCube && pressOnCube()))
        return;
    if (press.rightHalf) {
        // Offline, both dice must be cleared and the game must not be over; online, a cleared
        // first die on the local turn is enough.
        const bool mayRoll = gs.isBot ? gs.die1 == 0 && gs.die2 == 0 && !gs.gameOver && gs.ismyTurn
                                      : gs.ismyTurn && gs.die1 == 0;
        if (mayRoll)
            rolls_.rollDice();
    }
}

bool TurnController::pressOnCheckers(const QList<int>& places)
{
    GameState& gs = ctx_.gs;
    for (const int from : places) {
        // The moves are worked out for a checker of the place; the mover takes its top one.
        int i = 0;
        // The first black checker on the pressed point is used; a place that holds none is
        // skipped.
        while (i < int(gs.blackCheckers.size()) && gs.blackCheckers[std::size_t(i)].point != from)
            ++i;
        if (i == int(gs.blackCheckers.size()))
            continue;
        // Checkers on the bar enter first.
        if (blackCheckersOn(gs, place::BlackBar) > 0 && from != place::BlackBar) {
            // While a checker waits on the bar, a press anywhere else takes back this turn's moves
            // and starts the entry again.
            if (gs.movesMade > 0)
                undoMove();
            resetEntry();
            return true;
        }
        // A bar press when the bar checker cannot enter ends the turn through pickUp, which
        // commits unless a double is armed.
        if (from == place::BlackBar && isDancingBlack(gs)) {
            pickUp();
            return true;
        }
        // If the first die cannot move this checker but the second can, the turn starts with the
        // second die.
        if (gs.movesEntered == 0 && !canBlackMove(gs, i, 1) && canBlackMove(gs, i, 2)) {
            gs.firstDie = 2;
            gs.activeDie = 2;
        }
        const auto target = canBlackMove(gs, i, gs.activeDie);
        if (target && gs.movesMade < int(gs.turnMoves.size())) {
            emit ctx_.events.controlEnabled(GameControl::Undo, true);
            gs.pickUpEnabled = true;
            ++gs.movesMade;
            ++gs.movesEntered;
            // The limit is four moves with doubles and two otherwise: once the count passes 3 or
            // 1, press tries no more checker moves.
            if (gs.movesMade > (gs.rolledDoubles ? 3 : 1))
                gs.moreMovesAllowed = false;
            // The die actually used: a move the larger die makes just as well (an
            // overshooting bear-off) counts as played with the larger die.
            int used = gs.activeDie;
            if (used == 2 && canBlackMove(gs, i, 1) == target)
                used = 1;
            const std::size_t slot = std::size_t(gs.movesMade - 1);
            gs.turnMoves[slot] = TurnMove{from, *target};
            // turnDice feeds the larger-die check in pressOnDice, which reads turnDice[0].
            gs.turnDice[slot] = used;
            int checker = i;
            int to = *target;
            mover_.moveBlackChecker(checker, to, true);
            return true;
        }
        if (gs.movesMade == 0)
            gs.activeDie = 0;
    }
    return !places.isEmpty();
}

bool TurnController::pressOnDice()
{
    GameState& gs = ctx_.gs;
    // Dice presses act only in the PickUp phase, with both dice showing, pick-up enabled by a
    // move, no double pending, and on the local turn.
    if (!(gs.die1 > 0 && gs.die2 > 0 && gs.turnPhase == TurnPhase::PickUp && gs.pickUpEnabled && !gs.isDoubled
          && gs.ismyTurn))
        return false;
    if (gs.isBot) {
        // The last checker borne off ends the game here, before any commit: the winning
        // move enters the log ahead of the result, as every other move does, once (a
        // further press on the dice starts the next game).
        if (gs.blackPips == 0 && gs.turnMoves[0] != TurnMove{}) {
            logOwnMove();
            gs.turnMoves.fill(TurnMove{});
            gs.turnDice.fill(0);
        }
        ctx_.offline.checkOfflineGameEnd(QString());
    }
    // The turn ends once as many moves are entered as the legal move count allows.
    if (!gs.gameOver && gs.movesMade == gs.legalMoveCtr) {
        // With one legal move that the count says uses die 1 but that was played with die 2, the
        // rule is told once: dieMoved is cleared, so the next press commits.
        if (gs.legalMoveCtr == 1 && gs.dieMoved == 1 && gs.turnDice[0] == 2) {
            ctx_.reporter.message(kLargerDieRule);
            gs.dieMoved = 0;
            return true;
        }
        gs.movesMade = 0;
        gs.activeDie = 0;
        gs.movesEntered = 0;
        gs.firstDie = 0;
        gs.legalMoveCtr = 0;
        // The dice and the turn are cleared before pickUp, while turnMoves are kept for commit to
        // send; pickUpArmed lets pickUp offer a double in the Double phase.
        gs.die1 = 0;
        gs.die2 = 0;
        gs.ismyTurn = false;
        gs.resetMoveEntry = false;
        gs.pickUpArmed = true;
        pickUp();
        return true;
    }
    if (gs.gameOver && gs.isPlaying)
        ctx_.offline.showStartBoard();
    return true;
}

bool TurnController::pressOnCube()
{
    GameState& gs = ctx_.gs;
    if (!(gs.ismyTurn && gs.die1 == 0 && gs.die2 == 0))
        return false;
    if (ctx_.settings.prfDisableCube) {
        ctx_.reporter.message(kCubeDisabled);
        return false;
    }
    gs.pickUpArmed = true;
    pickUp();
    return true;
}

void TurnController::pickUp()
{
    GameState& gs = ctx_.gs;
    if (gs.pickUpArmed && gs.turnPhase == TurnPhase::Double)
        offerDouble();
    else
        commit();
}

void TurnController::offerDouble()
{
    GameState& gs = ctx_.gs;
    if (noDoublingThisGame(gs, gs.facts))
        return;
    if (!gs.selfPlay && !ctx_.reporter.ask(kDoubleQuestion, kDoubleTitle))
        return;
    if (gs.isBot) {
        gs.theCubeAction =
            ctx_.engine.cubeDecision(engineQuery(gs, 0, gs.die1, gs.die2, ctx_.settings.prfGnuPlyEval));
        if (gs.theCubeAction.isEmpty()) {
            // Without the engine's answer nobody has taken: the stakes stay as they are.
            const QString text = kNoCubeVerdict + QString::number(gs.theCubeVal) + u'.';
            emit ctx_.events.serverPaneLine(text);
            showStatus(ctx_.gs.facts, ctx_.events, text);
        } else {
            // Any engine answer doubles the cube at once, drawn with the local side's offer code
            // (2); a pass is handled further on.
            gs.theCubeVal *= 2;
            emit ctx_.events.cubeShown(2, gs.theCubeVal);
            if (ctx_.settings.prfSDouble)
                ctx_.sound.playWav(kDingSound);
            // The player waits for the answer like at every other pause: a click or key
            // meanwhile (a roll on the board's right half) acts once the take is told.
            ctx_.pauses.pauseMs(kAfterOwnDoubleMs);
        }
    }
    if (ctx_.server.isConnected()) {
        if (ctx_.server.sendLine(kDoubleCommand))
            showStatus(ctx_.gs.facts, ctx_.events, kWaitingFor + ctx_.gs.facts.player2 + kToAccept);
    } else if (gs.isBot) {
        const QString verdict = gs.theCubeAction;
        // A noDouble verdict is handled like a take: the opponent owns the cube and the local side
        // rolls on, unless the game is over.
        if (verdict == gnuverdict::doubleTake || verdict == gnuverdict::noDouble) {
            gs.blackOwnsCube = false;
            ctx_.pauses.pauseMs(kAfterTakeMs);
            showWholeBoard(ctx_);
            if (gs.isLogging)
                ctx_.lines.gameLog << offlineline::youDouble << kEngineAccepts + QString::number(gs.theCubeVal) + u'.';
            gs.AskToDouble = false;
            emit ctx_.events.autoRollPictureShown(false);
            if (cubeReachesMatchLength(gs.facts, gs.facts.opponentScore(), gs.theCubeVal))
                gs.isCubeDead = true;
            if (!gs.gameOver)
                rolls_.rollDice();
        } else if (verdict == gnuverdict::tooGood || verdict == gnuverdict::doublePass) {
            ctx_.offline.engineRefusesDouble();
        }
    }
    gs.movesMade = 0;
    gs.pickUpArmed = false;
}

void TurnController::commit()
{
    GameState& gs = ctx_.gs;
    if (gs.isDoubled)
        return;
    const QString moves = formatTurnMoves(gs.turnMoves, gs.reversedBoard);
    // The server passes a turn that has no move by itself; an empty move would only earn
    // its refusal, and the turn would seem given away.
    if (moves.isEmpty() && ctx_.server.isOnline())
        return;
    emit ctx_.events.diceCleared(DiceArea::Black);
    emit ctx_.events.controlEnabled(GameControl::Undo, false);
    gs.ismyTurn = false;
    resetEntry();
    // The chances of the position as it now stands: the engine is on roll.
    if (gs.isBot && ctx_.settings.prfChance)
        ctx_.engine.winningChance(engineQuery(gs, 1, 0, 0, ctx_.settings.prfGnuPlyEval));
    showStatus(ctx_.gs.facts, ctx_.events, QStringLiteral(" "));
    logOwnMove();
    if (ctx_.server.isOnline()) {
        if (ctx_.server.sendLine(kMoveCommand + moves + u' '))
            showStatus(ctx_.gs.facts, ctx_.events, kWaitingForMove + ctx_.gs.facts.player2);
    } else if (gs.isBot) {
        gs.theCubeAction.clear();
        // Outside a match the engine may always double; in a match it may double only while
        // doubling is allowed this game and the cube is below the match length. For example, a
        // cube of 4 in a 5-point match still counts.
        const bool cubeAlive = (!noDoublingThisGame(gs, gs.facts) && gs.theCubeVal < gs.facts.lengthPoints()) || !gs.isMatch;
        // The engine is asked only when the cube is centred (value 1) or the local side does not
        // own it.
        if (cubeAlive && (gs.theCubeVal == 1 || !gs.blackOwnsCube))
            gs.theCubeAction =
                ctx_.engine.cubeDecision(engineQuery(gs, 1, 0, 0, ctx_.settings.prfGnuPlyEval));
        const bool doubles = gs.theCubeAction == gnuverdict::doublePass || gs.theCubeAction == gnuverdict::doubleTake;
        // With no double, or with the local side owning the cube, play goes on: a new game's board
        // after a game over, otherwise the next roll.
        if (!doubles || gs.blackOwnsCube) {
            if (gs.isPlaying) {
                if (gs.gameOver)
                    ctx_.offline.showStartBoard();
                else
                    rolls_.rollDice();
            }
        } else {
            gs.isDoubled = true;
            announceDoubleAnswers(ctx_.events, true);
            gs.die1 = 0;
            gs.die2 = 0;
            engineDoubled(ctx_);
            // Self-play answers for the local side after 2 s, as the engine's own verdict says: a
            // take accepts and a pass rejects.
            if (gs.selfPlay && !gs.isMatchOver) {
                ctx_.pauses.pauseMs(kSelfPlayAnswerMs);
                if (gs.theCubeAction == gnuverdict::doubleTake)
                    rolls_.accept();
                else
                    rolls_.reject();
            }
        }
    }
    // Every path past the early returns reaches this, so the next turn starts with empty move
    // arrays.
    gs.turnMoves.fill(TurnMove{});
    gs.turnDice.fill(0);
    gs.movesMade = 0;
    gs.pickUpArmed = false;
}

void TurnController::logOwnMove()
{
    const GameState& gs = ctx_.gs;
    if (!gs.selfPlay && gs.isLogging)
        ctx_.lines.gameLog << gs.facts.player1 + kMoveWord + formatTurnMoves(gs.turnMoves, gs.reversedBoard);
}

void TurnController::undoMove()
{
    GameState& gs = ctx_.gs;
    // Nothing is done when the black checkers stand as they did at the turn's start; the white
    // ones are restored from their turn-start copy as well.
    if (gs.blackCheckers == gs.blackTurnStart)
        return;
    gs.turnMoves.fill(TurnMove{});
    gs.turnDice.fill(0);
    gs.whiteCheckers = gs.whiteTurnStart;
    gs.blackCheckers = gs.blackTurnStart;
    showWholeBoard(ctx_);
    gs.resetMoveEntry = true;
    gs.ismyTurn = true;
    // The cube codes are 0 for a centred cube of value 1, 3 when the local side owns it, and 4
    // when the opponent does.
    if (gs.theCubeVal < 2)
        emit ctx_.events.cubeShown(0, 1);
    else
        emit ctx_.events.cubeShown(gs.blackOwnsCube ? 3 : 4, gs.theCubeVal);
    showBlackDice(ctx_);
    getPips(gs, ctx_.events);
    // The engine's count sets how many moves pressOnDice waits for before it commits, and dieMoved
    // feeds its larger-die rule.
    const LegalMoves legal = ctx_.engine.legalMoveCount(gs.engineBoard, 0, gs.die1, gs.die2);
    gs.legalMoveCtr = legal.count;
    gs.dieMoved = legal.dieMoved;
    showStatus(ctx_.gs.facts, ctx_.events, gs.legalMoveCtr == 1
                                                ? kOneLegalMove
                                                : kThereAre + QString::number(gs.legalMoveCtr) + kLegalMoves);
}
