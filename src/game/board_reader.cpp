#include "game/board_reader.h"
#include "game/text_rules.h"
#include "game/shown_moments.h"
#include "game/side_names.h"
#include "game/offline_lines.h"
#include "game/captions.h"
#include "game/pip_count.h"
#include "game/turn_start.h"
#include "base/error_text.h"
#include <algorithm>

namespace {

const QString kMoves = QStringLiteral("moves");
const QString kMove = QStringLiteral("move");
const QString kPickUp = QStringLiteral("Pick Up");
const QString kRolled = QStringLiteral(" rolled ");
const QString kYouRolled = QStringLiteral("You  rolled ");
const QString kAnd = QStringLiteral(" and ");
const QString kYouCantMove = QStringLiteral("You can't move.");
const QString kEngineCantMoveLogged = QStringLiteral("GnuBG can't move.");
const QString kEngineCantMove = QStringLiteral("GnuBG can't move");
const QString kEngineMoves = QStringLiteral("GnuBG moves ");
const QString kDanceSound = QStringLiteral("dance");

constexpr int kAfterDanceMs = 500;
constexpr int kSelfPlayAnswerMs = 2500;

bool engineDoubles(const QString& verdict)
{
    return verdict == gnuverdict::doubleTake || verdict == gnuverdict::doublePass;
}

// Both sides' checkers where every game begins.
bool standsAtStart(const BoardLine& line)
{
    const std::optional<BoardCounts> counts = countsOf(line);
    if (!counts)
        return false;
    PlaceCounts black{}, white{};
    black[24] = white[1] = 2;
    black[13] = white[12] = 5;
    black[8] = white[17] = 3;
    black[6] = white[19] = 5;
    return counts->black == black && counts->white == white;
}

} // namespace

void BoardReader::boardLine(const BoardLineResult& parsed, RollActions& rolls)
{
    GameState& gs = ctx_.gs;
    emit ctx_.events.boardWanted();
    if (!parsed.line) {
        emit ctx_.events.serverPaneLine(errorIn(QStringLiteral("ProcessBoardOutput"), QLatin1Char(' ') + parsed.error));
        return;
    }
    const BoardLine& b = *parsed.line;
    const bool known = b.orientation == BoardLine::Normal || b.orientation == BoardLine::Mirrored;
    // Every board line is a whole position, with or without dice: the watched game, and
    // a move text that could not be read, are mended by it.
    if (known) {
        if (!gs.isBot) {
            showNames(ctx_.gs.facts, ctx_.events, b.player1, b.player2);
            gs.tokenPlayer = b.player2;
        }
        // Shown before the read: offline the read plays on and may end the game, and
        // the scores it counts then must not be overwritten by this line's.
        // Offline money play writes its board lines with the length 0 of a money game:
        // the game stays one of no length, never a match of 0 points.
        const bool money = gs.isBot && !gs.isMatch && b.matchLength == 0;
        showMatchLength(ctx_.gs.facts, ctx_.events,
                        money ? MatchLength::unlimited() : MatchLength::points(b.matchLength));
        showScore(ctx_.gs.facts, ctx_.events, true, b.score1);
        showScore(ctx_.gs.facts, ctx_.events, false, b.score2);
        if (b.score1 != gs.lastScore1 || b.score2 != gs.lastScore2 || b.matchLength != gs.lastMatchLength) {
            checkCrawford(b.matchLength, b.score1, b.score2);
            gs.lastScore1 = b.score1;
            gs.lastScore2 = b.score2;
            gs.lastMatchLength = b.matchLength;
        }
        gs.reversedBoard = b.orientation == BoardLine::Mirrored;
        readBoard(b, gs.reversedBoard, gs.gameInit || b.dice[0] != 0 || b.dice[2] != 0, rolls);
        gs.gameInit = false;
    }
    afterBoardOutput();
}

void BoardReader::moveText(const MoveText& moves)
{
    GameState& gs = ctx_.gs;
    emit ctx_.events.boardWanted();
    afterBoardOutput();
    if (moves.player == ctx_.gs.facts.player1 && (moves.verb == kMoves || moves.verb == kMove)) {
        gs.gameInit = false;
        moves_.showBlackMoves(moves, gs.reversedBoard);
    }
    if (moves.player == ctx_.gs.facts.player2 && moves.verb == kMoves)
        moves_.showWhiteMoves(moves, gs.reversedBoard);
}

void BoardReader::afterBoardOutput()
{
    if (ctx_.server.isOnline())
        setOnlineFlags();
}

void BoardReader::setOnlineFlags()
{
    GameState& gs = ctx_.gs;
    gs.isLogging = true;
    if (ctx_.gs.facts.player1 == sidename::you) {
        gs.isPlaying = true;
        gs.isWatching = false;
        if (ctx_.settings.prfToggleReady && !gs.ismyTurn && ctx_.server.isReady() && ctx_.server.isConnected())
            ctx_.server.toggleReady();
    } else {
        gs.isPlaying = false;
        gs.isWatching = true;
        gs.pickUpEnabled = false;
    }
}

void BoardReader::checkCrawford(int matchLength, int score1, int score2)
{
    GameState& gs = ctx_.gs;
    if (score1 == 0 && score2 == 0) {
        gs.crawfordDone = false;
        gs.AskToDouble = true;
        emit ctx_.events.autoRollPictureShown(true);
        gs.isCrawford = 0;
    }
    if (matchLength == 1) {
        // A 1-point match has no use for the cube and so no Crawford game: the rolls
        // come without asking.
        gs.isCrawford = 0;
        gs.AskToDouble = false;
        emit ctx_.events.autoRollPictureShown(false);
        return;
    }
    if (gs.isCrawford == 1) {
        gs.isCrawford = 0;
        gs.crawfordDone = true;
        gs.AskToDouble = true;
        return;
    }
    if (gs.crawfordDone)
        return;
    // The Crawford game is the first game after one side has come to 1-away. With both
    // sides 1-away there is none: the game after it has already been played.
    if ((matchLength - score1 == 1) != (matchLength - score2 == 1)) {
        gs.isCrawford = 1;
        gs.AskToDouble = false;
        emit ctx_.events.autoRollPictureShown(false);
    }
}

void BoardReader::fillCheckers(const BoardCounts& counts, bool mirrored)
{
    GameState& gs = ctx_.gs;
    std::size_t nextBlack = 0;
    std::size_t nextWhite = 0;
    const auto fill = [&](bool black, int point) {
        CheckerArray& side = black ? gs.blackCheckers : gs.whiteCheckers;
        std::size_t& next = black ? nextBlack : nextWhite;
        const int n = (black ? counts.black : counts.white)[std::size_t(point)];
        for (int slot = 1; slot <= n && next < side.size(); ++slot)
            side[next++] = CheckerRecord{int16_t(point), int16_t(slot)};
    };
    const auto fillPoint = [&](int p) {
        fill(true, p);
        fill(false, p);
    };
    if (mirrored) {
        for (int p = 24; p >= 1; --p)
            fillPoint(p);
        fill(true, place::BlackBar);
        fill(true, place::BlackTray);
        fill(false, place::WhiteTray);
        fill(false, place::WhiteBar);
    } else {
        for (int p = 1; p <= 24; ++p)
            fillPoint(p);
        fill(false, place::WhiteBar);
        fill(false, place::WhiteTray);
        fill(true, place::BlackTray);
        fill(true, place::BlackBar);
    }
    // Records the line did not account for stand nowhere, so no stale checker remains.
    for (; nextBlack < gs.blackCheckers.size(); ++nextBlack)
        gs.blackCheckers[nextBlack] = CheckerRecord{};
    for (; nextWhite < gs.whiteCheckers.size(); ++nextWhite)
        gs.whiteCheckers[nextWhite] = CheckerRecord{};
}

void BoardReader::readBoard(const BoardLine& b, bool mirrored, bool showsRoll, RollActions& rolls)
{
    GameState& gs = ctx_.gs;
    if (mirrored)
        gs.isBot = false;
    if (showsRoll) {
        // What was said and advised about the last roll.
        gs.bestMovePlayer.clear();
        gs.bestMoveOpp.clear();
        showStatus(ctx_.gs.facts, ctx_.events, QString());
        gs.legalMoveCtr = 0;
    }
    fillCheckers(*countsOf(b), mirrored);
    // The pip labels follow the position just read, whoever is on roll.
    getPips(gs, ctx_.events);
    // A line between a double and its answer still holds the cube as it was: the cube
    // stays offered until the take shows it turned, or a roll shows the game go on.
    const bool doubleWaits = !showsRoll && gs.cubeOfferedTo != 0 && b.cube < gs.theCubeVal;
    if (!doubleWaits)
        gs.cubeOfferedTo = 0;
    if (!gs.isBot && !doubleWaits) {
        gs.theCubeVal = b.cube > 1 ? b.cube : 1;
        gs.blackOwnsCube = b.cube > 1 && b.mayDouble1 != 0;
    }
    if (b.cube == 1 && (b.mayDouble2 == 0 || b.mayDouble1 == 0))
        emit ctx_.events.autoRollPictureShown(false);
    showWholeBoard(ctx_);
    if (doubleWaits)
        emit ctx_.events.cubeShown(gs.cubeOfferedTo, gs.theCubeVal);
    // A game won stays said until the next game stands on the board: online the server
    // starts a match's next game with no line the reader marks as a game's first, and
    // an ended game never stands in the starting position.
    if (gs.gameInit || standsAtStart(b))
        gs.gameWon.reset();
    if (gs.gameInit) {
        if (b.wasDoubled == 1) {
            // A double made before the game was resumed waits for the answer: the cube is
            // turned and offered, as when the server tells the double itself.
            if (gs.theCubeVal < (1 << 30))
                gs.theCubeVal *= 2;
            gs.cubeOfferedTo = 1;
            emit ctx_.events.cubeShown(1, gs.theCubeVal);
            announceDoubleAnswers(ctx_.events, true);
        }
        if (b.turn == (mirrored ? -1 : 1))
            gs.ismyTurn = true;
    }
    if (mirrored) {
        opponentRoll(b, mirrored, rolls);
        localRoll(b, rolls);
    } else {
        localRoll(b, rolls);
        opponentRoll(b, mirrored, rolls);
    }
    if (localSideToRollOrDouble(b, mirrored))
        beginRollOrDouble(gs);
    gs.turnMoves.fill(TurnMove{});
    gs.turnDice.fill(0);
}

void BoardReader::localRoll(const BoardLine& b, RollActions& rolls)
{
    GameState& gs = ctx_.gs;
    if (b.dice[0] <= 0 || b.dice[1] <= 0)
        return;
    gs.turnPhase = TurnPhase::PickUp;
    gs.ismyTurn = true;
    gs.movesMade = 0;
    gs.die1 = std::max(b.dice[0], b.dice[1]);
    gs.die2 = std::min(b.dice[0], b.dice[1]);
    showBlackDice(ctx_);
    gs.theCubeAction.clear();
    if (!gs.selfPlay) {
        const QString who = gs.isWatching ? ctx_.gs.facts.player1 + kRolled : kYouRolled;
        showStatus(ctx_.gs.facts, ctx_.events, who + QString::number(gs.die1) + kAnd + QString::number(gs.die2));
    }
    const LegalMoves legal = ctx_.engine.legalMoveCount(gs.engineBoard, 0, gs.die1, gs.die2);
    gs.legalMoveCtr = legal.count;
    gs.dieMoved = legal.dieMoved;
    if (gs.isBot) {
        if (gs.legalMoveCtr == 0)
            localDanceOffline(rolls);
        else
            rolls.rollDice();
    }
}

void BoardReader::opponentRoll(const BoardLine& b, bool mirrored, RollActions& rolls)
{
    GameState& gs = ctx_.gs;
    if (b.dice[2] <= 0 || b.dice[3] <= 0)
        return;
    gs.ismyTurn = false;
    enterDoublePhase(gs);
    gs.pickUpEnabled = !mirrored || (gs.isPlaying && ctx_.server.isOnline());
    gs.die1 = std::max(b.dice[2], b.dice[3]);
    gs.die2 = std::min(b.dice[2], b.dice[3]);
    showWhiteDice(ctx_);
    if (!gs.selfPlay)
        showStatus(ctx_.gs.facts, ctx_.events, ctx_.gs.facts.player2 + kRolled
                                                    + QString::number(gs.die1) + kAnd + QString::number(gs.die2));
    if (gs.isBot)
        engineTurnOffline(rolls);
}

bool BoardReader::localSideToRollOrDouble(const BoardLine& b, bool mirrored) const
{
    // Offline the game itself knows whose roll it is; a watched game has no local side.
    const GameState& gs = ctx_.gs;
    if (gs.isBot || !ctx_.server.isOnline() || gs.facts.player1 != sidename::you)
        return false;
    const bool noDice = std::all_of(b.dice.begin(), b.dice.end(), [](int d) { return d == 0; });
    return noDice && b.turn == (mirrored ? -1 : 1) && b.mayDouble1 != 0 && b.wasDoubled == 0;
}

void BoardReader::localDanceOffline(RollActions& rolls)
{
    GameState& gs = ctx_.gs;
    if (gs.isLogging)
        ctx_.lines.gameLog << kYouCantMove;
    emit ctx_.events.serverPaneLine(kYouCantMove);
    if (ctx_.settings.prfSDance)
        ctx_.sound.playWav(kDanceSound);
    ctx_.pauses.pauseMs(secondsToMs(ctx_.settings.prfDelay));
    gs.die1 = 0;
    gs.die2 = 0;
    ctx_.pauses.pauseMs(kAfterDanceMs);
    gs.ismyTurn = false;
    gs.theCubeAction.clear();
    if (!noDoublingThisGame(gs, gs.facts) && !gs.isCubeDead && !gs.blackOwnsCube)
        gs.theCubeAction =
            ctx_.engine.cubeDecision(engineQuery(gs, 1, 0, 0, ctx_.settings.prfGnuPlyEval));
    if (engineDoubles(gs.theCubeAction)) {
        gs.isDoubled = true;
        announceDoubleAnswers(ctx_.events, true);
        engineDoubled(ctx_);
        if (gs.selfPlay) {
            ctx_.pauses.pauseMs(kSelfPlayAnswerMs);
            if (gs.theCubeAction == gnuverdict::doubleTake)
                rolls.accept();
            else
                rolls.reject();
        }
    } else if (!gs.gameOver) {
        rolls.rollDice();
    }
}

void BoardReader::engineTurnOffline(RollActions& rolls)
{
    GameState& gs = ctx_.gs;
    const int plies = ctx_.settings.prfGnuPlyEval;
    if (gs.isPlaying) {
        getPips(gs, ctx_.events);
        gs.legalMoveCtr = ctx_.engine.legalMoveCount(gs.engineBoard, 1, gs.die1, gs.die2).count;
    }
    EngineMove move;
    if (gs.legalMoveCtr > 0) {
        move = ctx_.engine.bestMove(engineQuery(gs, 1, gs.die1, gs.die2, plies));
        gs.bestMoveOpp = move.text;
        if (!gs.ismyTurn)   // each pair of the engine's own move counts once more
            gs.legalMoveCtr += move.pairs;
    }
    if (gs.bestMoveOpp.isEmpty() && gs.isPlaying && gs.legalMoveCtr == 0) {
        ctx_.engine.luck(engineQuery(gs, 1, gs.die1, gs.die2, 0));
        gs.bestMoveOpp.clear();
        if (gs.isLogging)
            ctx_.lines.gameLog << kEngineCantMoveLogged;
        gs.die1 = 0;
        gs.die2 = 0;
        emit ctx_.events.serverPaneLine(kEngineCantMove);
        ctx_.engine.winningChance(engineQuery(gs, 0, 0, 0, plies));
        if (ctx_.settings.prfSDance)
            ctx_.sound.playWav(kDanceSound);
        if (!gs.selfPlay)
            showStatus(ctx_.gs.facts, ctx_.events, yourTurnToRollOrDouble);
        gs.ismyTurn = true;
        gs.theCubeAction.clear();
        ctx_.pauses.pauseMs(secondsToMs(ctx_.settings.prfDelay));
        emit ctx_.events.diceCleared(DiceArea::Both);
        if (gs.gameOver) {
            if (gs.isPlaying)
                ctx_.offline.showStartBoard();
        } else if (gs.isPlaying && !gs.AskToDouble) {
            rolls.rollDice();
        }
        return;
    }
    if (gs.bestMoveOpp.isEmpty())
        return;
    const QString text = kEngineMoves + gs.bestMoveOpp;
    if (gs.isLogging)
        ctx_.lines.gameLog << text;
    emit ctx_.events.serverPaneLine(text);
    moves_.showWhitePlay(move.play);
    if (gs.gameOver && gs.isPlaying && !gs.isMatchOver)
        ctx_.offline.showStartBoard();
    else if ((!gs.gameOver || gs.isMatchOver) && gs.isPlaying && !gs.AskToDouble)
        rolls.rollDice();
}
