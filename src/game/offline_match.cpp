#include "game/offline_match.h"
#include "game/side_names.h"
#include "game/offline_lines.h"
#include "game/resign_texts.h"
#include "game/board_line.h"
#include "game/captions.h"
#include "game/match_play.h"
#include "game/match_start_lines.h"
#include "game/move_rules.h"
#include "game/text_rules.h"
#include <array>
#include <cmath>

namespace {

const QString kMustDisconnect = QStringLiteral("You must disconnect from FIBS to play offline");
const QString kNewMatchQuestion = QStringLiteral("Do you want to start a new match?");
const QString kNewMatchTitle = QStringLiteral("New Match..");
const QString kInitializing = QStringLiteral("Initializing GnuBG");
const QString kDone = QStringLiteral("Done");
const QString kStartingGame = QStringLiteral("Starting a new game with GnuBG.");
const QString kYouRolled = QStringLiteral("You rolled ");
const QString kGnuRolled = QStringLiteral(" , GnuBG rolled ");
const QString kGnuFirst = QStringLiteral("GnuBG makes the first move.");
const QString kYourTurn = QStringLiteral("It's your turn to move.");
// The opening checkers as a board line holds them (bars at 0 and 25, the local side
// positive), for the standard game and for Nackgammon.
constexpr std::array<int, 26> kStandardStart{0, -2, 0, 0, 0, 0, 5, 0, 3, 0, 0, 0, -5,
                                             5, 0,  0, 0, -3, 0, -5, 0, 0, 0, 0, 2, 0};
constexpr std::array<int, 26> kNackStart{0, -2, -2, 0, 0, 0, 4, 0, 3, 0, 0, 0, -4,
                                         4, 0,  0,  0, -3, 0, -4, 0, 0, 0, 2, 2, 0};
const QString kEvenChances = QStringLiteral("50.00%");
const QString kYouWinThe = QStringLiteral("You win the ");
const QString kGnuWinsThe = QStringLiteral("GnuBG wins the ");
const QString kPointMatch = QStringLiteral(" point match ");
const QString kScoreIn = QStringLiteral("score in ");
const QString kPointMatchYou = QStringLiteral(" point match: You-");
const QString kScoreGnu = QStringLiteral(" GnuBG-");
const QString kYouWinGame = QStringLiteral("You win the game and get ");
const QString kPointsCongratulations = QStringLiteral(" points. Congratulations!");
const QString kPointCongratulations = QStringLiteral(" point. Congratulations!");
const QString kGnuWinsGame = QStringLiteral("GnuBG wins the game and gets ");
const QString kPointsSorry = QStringLiteral(" points. Sorry.");
const QString kPointSorry = QStringLiteral(" point. Sorry.");
const QString kYouWin = QStringLiteral("You win ");
const QString kGnuWins = QStringLiteral("GnuBG wins ");
const QString kPoint = QStringLiteral(" point");
const QString kPoints = QStringLiteral(" points");
const QString kYouGiveUp = QStringLiteral("You give up. GnuBG wins ");
const QString kGnuWinsTheMatch = QStringLiteral("GnuBG wins the match");
const QString kGnuGivesUp = QStringLiteral("GnuBG gives up. You win ");
const QString kPointDot = QStringLiteral(" point.");
const QString kPointsDot = QStringLiteral(" points.");
const QString kCrawfordGame = QStringLiteral("Crawford game");
const QString kCrawfordGameVerdict = QStringLiteral("Crawford Game");
const QString kQuitAutoPlay = QStringLiteral("Quit auto play?");
const QString kSelfPlayStuck = QStringLiteral("Auto play stopped: GnuBG did not finish its turn.");
constexpr int kSelfPlayPauseMs = 1500;
constexpr int kHintShownMs = 500;
const QString kHint = QStringLiteral("Hint: ");
constexpr int kEscKey = 27;

// What a step of self play acts on: whose turn, the dice, the cube and the checkers. A
// step that leaves all of it as it was made no progress.
struct SelfPlayStep {
    bool myTurn;
    bool doubled;
    int die1;
    int die2;
    int cube;
    CheckerArray black;
    CheckerArray white;
    bool operator==(const SelfPlayStep&) const = default;

    static SelfPlayStep of(const GameState& gs)
    {
        return {gs.ismyTurn, gs.isDoubled, gs.die1, gs.die2, gs.theCubeVal, gs.blackCheckers, gs.whiteCheckers};
    }
};

// The engine's verdict as the player reads it: with the cube on his side a double is
// a redouble ("NO REDOUBLE", "REDOUBLE TAKE").
QString verdictForPlayer(const QString& verdict, const GameState& gs)
{
    const bool redouble = gs.ismyTurn && gs.blackOwnsCube && gs.theCubeVal >= 2;
    if (!redouble || !verdict.contains(QStringLiteral("DOUBLE")))
        return verdict;
    QString shown = verdict;
    return shown.replace(QStringLiteral("DOUBLE"), QStringLiteral("REDOUBLE"));
}

// "Hint: 13-9 13-11" from the engine's move text ("13-9  13-11  ").
QString hintText(const QString& move)
{
    return kHint + move.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

QString points(int n, const QString& one, const QString& many)
{
    return QString::number(n) + (n == 1 ? one : many);
}

} // namespace

OfflineMatch::OfflineMatch(PlayParts& ctx, MatchPlay& actions, Settings& settings, EngineStarter startEngine)
    : ctx_(ctx), actions_(actions), settings_(settings), startEngine_(std::move(startEngine))
{
}

void OfflineMatch::feed(const QString& line)
{
    emit ctx_.events.lineWritten(line);
}

bool OfflineMatch::prepareMatch(bool online)
{
    GameState& gs = ctx_.gs;
    if (online) {
        ctx_.reporter.message(kMustDisconnect);
        return false;
    }
    if (!startEngine())
        return false;
    if (gs.facts.lengthPoints() == 0) {
        gs.facts.length = MatchLength::points(settings_.prfLastMatchLength);
        gs.theOldMatchLength = settings_.prfLastMatchLength;
    }
    showNames(ctx_.gs.facts, ctx_.events, sidename::you, sidename::engine);
    ctx_.lines.gameLog.clear();
    gs.isPlaying = false;
    return true;
}

bool OfflineMatch::newMatchWanted(bool online)
{
    return online || ctx_.gs.gameOver || ctx_.reporter.ask(kNewMatchQuestion, kNewMatchTitle);
}

bool OfflineMatch::startEngine()
{
    // Offline play is left whenever a connection opens or the window goes offline, the
    // engine stays running: each new offline match is offline play again.
    if (engineReady_) {
        ctx_.gs.isBot = true;
        return true;
    }
    emit ctx_.events.boardWanted();
    showStatus(ctx_.gs.facts, ctx_.events, kInitializing);
    QString why;
    if (!startEngine_ || !startEngine_(&why)) {
        showStatus(ctx_.gs.facts, ctx_.events, QString());
        // A start given up because the program is ending has no one left to tell, and
        // a message box would hold the end up.
        if (!ctx_.pauses.ended())
            ctx_.reporter.message(why, QString(), Reporter::Icon::Exclamation);
        return false;
    }
    engineReady_ = true;
    showStatus(ctx_.gs.facts, ctx_.events, kDone);
    ctx_.gs.isBot = true;
    return true;
}

bool OfflineMatch::startFromPosition(const OfflineStartPosition& position)
{
    if (!startEngine())
        return false;
    // The board line of an offline game names no one: the match is the user's against
    // the engine, also when no match was played before.
    showNames(ctx_.gs.facts, ctx_.events, sidename::you, sidename::engine);
    prepareNewMatch();
    GameState& gs = ctx_.gs;
    gs.theCubeVal = std::max(position.cubeValue, 1);
    gs.blackOwnsCube = gs.theCubeVal > 1 && position.localOwnsCube;
    // A length of 0 is money play: games of no match, with the cube alive, scored by
    // no match length and rating nobody. The label shows the length once the first
    // roll's board line names it.
    const bool money = position.matchLength <= 0;
    gs.isMatch = !money;
    gs.facts.length = money ? MatchLength::unlimited() : MatchLength::points(position.matchLength);
    showScore(ctx_.gs.facts, ctx_.events, true, position.localScore);
    showScore(ctx_.gs.facts, ctx_.events, false, position.opponentScore);
    gs.engineBoard = position.engineBoard;
    scored_ = false;
    // The match's log starts here, with the opened position and its score; nothing of
    // an earlier match is in it.
    ctx_.lines.gameLog.clear();
    matchStarts(ctx_);
    const QStringList start{matchstart::joinedLine(sidename::engine, money ? 0 : position.matchLength),
                            matchstart::fromPosition.toString(), scoreLine()};
    if (money) {
        // Money play is no match: the lines that name one are for the match file alone,
        // whose length 0 is a money session, and the player sees none of them.
        ctx_.lines.gameLog << start;
    } else {
        for (const QString& line : start)
            feed(line);
    }
    gs.die1 = 0;
    gs.die2 = 0;
    gs.ismyTurn = true;
    gs.isPlaying = true;
    actions_.rollDice();
    return true;
}

void OfflineMatch::prepareNewMatch()
{
    GameState& gs = ctx_.gs;
    engineStoodIn_ = false;
    gs.isBot = true;
    gs.isMatchOver = false;
    for (auto c : {GameControl::Accept, GameControl::Reject})
        emit ctx_.events.controlEnabled(c, false);
    gs.isNewMatch = false;
    gs.gameOver = false;
    gs.isCubeDead = false;
    gs.blackOwnsCube = false;
    gs.theCubeVal = 1;
    gs.isJacoby = false;
    gs.isMatch = true;
    gs.AskToDouble = true;
    showLengthAsZero(ctx_.gs.facts, ctx_.events);
    showScore(ctx_.gs.facts, ctx_.events, true, 0);
    showScore(ctx_.gs.facts, ctx_.events, false, 0);
    gs.theOldMatchLength = gs.facts.lengthPoints();
}

void OfflineMatch::newGnubgGame()
{
    if (!ctx_.gs.isNewMatch)
        return;
    prepareNewMatch();
    showStartBoard();
}

void OfflineMatch::showStartBoard()
{
    if (ctx_.pauses.ended())
        return;
    GameState& gs = ctx_.gs;
    gs.theCubeVal = 1;
    gs.blackOwnsCube = false;
    gs.isDoubled = false;
    gs.AskToDouble = true;
    gs.isBot = true;
    gs.legalMoveCtr = 0;
    gs.gameWon.reset();
    scored_ = false;
    if (ctx_.settings.prfChance)
        emit ctx_.events.winChancesShown(kEvenChances, kEvenChances);
    gs.engineBoard = {};
    // The match state and the centred cube of the model, the opening checkers.
    BoardLine line = boardLineFromModel(gs, gs, gs.facts, sidename::you, sidename::engine, {});
    line.board = ctx_.settings.prfNack ? kNackStart : kStandardStart;
    gs.resetMoveEntry = true;
    int engineDie = 0, localDie = 0;
    do {
        engineDie = ctx_.dice.roll();
        localDie = ctx_.dice.roll();
    } while (engineDie == localDie);
    feed(kStartingGame);
    showStatus(ctx_.gs.facts, ctx_.events, kStartingGame);
    feed(kYouRolled + QString::number(localDie) + kGnuRolled + QString::number(engineDie));
    if (localDie < engineDie) {
        feed(kGnuFirst);
        gs.ismyTurn = false;
        gs.isPlaying = true;
        line.dice = {0, 0, engineDie, localDie};
    } else {
        gs.ismyTurn = true;
        gs.isPlaying = true;
        feed(kYourTurn);
        line.dice = {engineDie, localDie, 0, 0};
    }
    gs.gameOver = false;
    // The game's first board line is logged as a server's would be and read at once.
    logMatchLine(gs, ctx_.lines, formatBoardLine(line));
    actions_.boardLine(checkedBoardLine(std::move(line)));
    if (gs.selfPlay) {
        gs.isLogging = false;
        // A step waits inside (pauses, the engine): once the program is ending the match
        // stops there, and the nested games unwind.
        while (gs.selfPlay && !gs.gameOver && !gs.isMatchOver && !ctx_.pauses.ended()) {
            const SelfPlayStep before = SelfPlayStep::of(gs);
            toggleDouble();
            if (SelfPlayStep::of(gs) == before) {
                // The step changed nothing (the engine gave no move, or its turn ended
                // without handing over): every next step would do the same, so stop
                // rather than spin with the window frozen; the game goes on by hand.
                emit ctx_.events.serverPaneLine(kSelfPlayStuck);
                gs.selfPlay = false;
                break;
            }
        }
    } else {
        gs.isLogging = true;
    }
}

QString OfflineMatch::scoreLine() const
{
    const GameState& gs = ctx_.gs;
    return kScoreIn + QString::number(gs.facts.lengthPoints()) + kPointMatchYou
        + QString::number(gs.facts.localScore()) + kScoreGnu + QString::number(gs.facts.opponentScore());
}

bool OfflineMatch::winsTheMatch(int score) const
{
    return ctx_.gs.isMatch && score >= ctx_.gs.facts.lengthPoints();
}

void OfflineMatch::logAndShow(const QString& gameLine)
{
    // A money game has no match to keep the score in: its result alone.
    const bool match = ctx_.gs.isMatch;
    if (ctx_.gs.isLogging) {
        ctx_.lines.gameLog << gameLine;
        if (match)
            ctx_.lines.gameLog << scoreLine();
    }
    emit ctx_.events.serverPaneLine(gameLine);
    if (match)
        emit ctx_.events.serverPaneLine(scoreLine());
}

void OfflineMatch::pauseOrTell(const QString& text)
{
    if (ctx_.gs.selfPlay)
        ctx_.pauses.delayMs(kSelfPlayPauseMs);
    else
        ctx_.reporter.message(text);
}

void OfflineMatch::endMatch(bool localWon)
{
    GameState& gs = ctx_.gs;
    const int winnerScore = localWon ? gs.facts.localScore() : gs.facts.opponentScore();
    const int loserScore = localWon ? gs.facts.opponentScore() : gs.facts.localScore();
    const QString matchLine = (localWon ? kYouWinThe : kGnuWinsThe) + QString::number(gs.facts.lengthPoints()) + kPointMatch
        + QString::number(winnerScore) + u'-' + QString::number(loserScore);
    // The match is over: the status says who won instead of asking for a roll.
    showStatus(ctx_.gs.facts, ctx_.events, matchLine);
    // Written while the match is still being played, so the line enters the match log
    // that is saved as the match ends.
    feed(matchLine);
    if (gs.facts.player1 == sidename::you && (localWon || gs.facts.player2 == sidename::engine))
        matchEnds(ctx_, localWon);
    gs.isPlaying = false;
    gs.gameOver = true;
    gs.isMatchOver = true;
    if (engineStoodIn_) {
        // The engine played for the local side: the match is not the player's, and his
        // rating stays as it was.
        const OfflineRatings kept{settings_.prfRatingYou, settings_.prfRatingGnu};
        showRatings(ctx_.gs.facts, ctx_.events, kept);
    } else {
        getRatings(gs.facts.lengthPoints(), localWon);
    }
}

void OfflineMatch::checkOfflineGameEnd(const QString& resignText)
{
    GameState& gs = ctx_.gs;
    if (!gs.isBot || ctx_.pauses.ended())
        return;
    const bool localWon = gs.blackPips == 0;
    if ((!localWon && gs.whitePips != 0) || scored_)
        return;
    scored_ = true;
    const QString text = resignText.isEmpty() ? getResignType(gs, localWon ? 1 : 0) : resignText;
    gs.gameOver = true;
    gs.ismyTurn = false;
    int pts = gs.theCubeVal == 0 ? 1 : gs.theCubeVal;
    if (text == resignGammon)
        pts *= 2;
    else if (text == resignBackgammon)
        pts *= 3;
    gs.theCubeVal = pts;
    gs.gameWon = GameWin{localWon, pts};
    // The local side winning with the engine's resignation text is the engine giving
    // up: the pane and the match log say so before the game's result.
    if (localWon && (resignText == resignNormal || resignText == resignGammon || resignText == resignBackgammon)) {
        const QString resigns = resignText == resignBackgammon ? offlineline::engineResignsBackgammon
                                : resignText == resignGammon   ? offlineline::engineResignsGammon
                                                               : offlineline::engineResignsNormal;
        if (gs.isLogging)
            ctx_.lines.gameLog << resigns;
        emit ctx_.events.serverPaneLine(resigns);
    }
    const QString wonLine = localWon ? kYouWinGame + points(pts, kPointCongratulations, kPointsCongratulations)
                                     : kGnuWinsGame + points(pts, kPointSorry, kPointsSorry);
    // Money play scores no match: the game's result is told and logged, and the next
    // game follows, as after a game of a match.
    const int score = (localWon ? gs.facts.localScore() : gs.facts.opponentScore()) + (gs.isMatch ? pts : 0);
    showScore(ctx_.gs.facts, ctx_.events, localWon, score);
    // The match's last game is logged like every other, so the log's match file ends
    // with the match.
    logAndShow(wonLine);
    if (winsTheMatch(score)) {
        endMatch(localWon);
        return;
    }
    // The game is over: the status no longer asks for a roll until the next game starts.
    showStatus(ctx_.gs.facts, ctx_.events, wonLine);
    pauseOrTell((localWon ? kYouWin : kGnuWins) + points(pts, kPoint, kPoints));
}

// A refused double scores the stake before the double, once per game; 0 when this
// game is already scored, or the program is ending.
int OfflineMatch::refusedDoubleStake()
{
    if (scored_ || ctx_.pauses.ended())
        return 0;
    scored_ = true;
    GameState& gs = ctx_.gs;
    gs.theCubeVal = std::max(gs.theCubeVal / 2, 1);
    return gs.theCubeVal;
}

void OfflineMatch::localSidePassesDouble()
{
    GameState& gs = ctx_.gs;
    const int pts = refusedDoubleStake();
    if (pts == 0)
        return;
    gs.gameWon = GameWin{false, pts};
    const int score = gs.facts.opponentScore() + (gs.isMatch ? pts : 0);
    // Shown before the match can end, as every other won game's points are: the label
    // shows the final score beside the status that names it.
    showScore(ctx_.gs.facts, ctx_.events, false, score);
    logAndShow(kYouGiveUp + points(pts, kPoint, kPoints));
    if (winsTheMatch(score)) {
        ctx_.reporter.message(kGnuWinsTheMatch);
        endMatch(false);
        return;
    }
    if (!gs.selfPlay)
        ctx_.reporter.message(kGnuWins + points(pts, kPoint, kPoints));
    gs.gameOver = true;
    showStartBoard();
}

void OfflineMatch::engineRefusesDouble()
{
    GameState& gs = ctx_.gs;
    const int pts = refusedDoubleStake();
    if (pts == 0)
        return;
    gs.gameWon = GameWin{true, pts};
    showScore(ctx_.gs.facts, ctx_.events, true, gs.facts.localScore() + (gs.isMatch ? pts : 0));
    if (gs.isLogging) {
        ctx_.lines.gameLog << offlineline::youDouble << kGnuGivesUp + points(pts, kPointDot, kPointsDot);
        if (gs.isMatch)
            ctx_.lines.gameLog << scoreLine();
    }
    gs.gameOver = true;
    if (winsTheMatch(gs.facts.localScore())) {
        endMatch(true);
        return;
    }
    pauseOrTell(kYouWin + points(pts, kPoint, kPoints));
    showStartBoard();
}

void OfflineMatch::getRatings(int matchLength, bool won)
{
    const OfflineRatings r = updatedRatings({settings_.prfRatingYou, settings_.prfRatingGnu}, matchLength, won);
    settings_.prfRatingYou = r.you;
    settings_.prfRatingGnu = r.gnu;
    showRatings(ctx_.gs.facts, ctx_.events, r);
}

void OfflineMatch::toggleDouble()
{
    GameState& gs = ctx_.gs;
    if (!gs.isBot || ctx_.server.isOnline() || ctx_.pauses.ended())
        return;
    if (!gs.ismyTurn && !gs.isDoubled)
        return;
    if (gs.selfPlay)
        engineStoodIn_ = true;
    if (gs.die1 > 0 || gs.die2 > 0) {
        if (gs.ismyTurn)
            hintMove();
    } else {
        cubeAdvice();
    }
}

void OfflineMatch::hintMove()
{
    GameState& gs = ctx_.gs;
    actions_.undoMove();
    const EngineMove best = ctx_.engine.bestMove(engineQuery(gs, 0, gs.die1, gs.die2, ctx_.settings.prfGnuPlyHint));
    gs.bestMovePlayer = best.text;
    if (gs.bestMovePlayer.isEmpty()) {
        if (gs.theCubeAction.isEmpty() && gs.isCrawford == 1)
            showStatus(ctx_.gs.facts, ctx_.events, kCrawfordGame);
        return;
    }
    if (gs.selfPlay) {
        const double delay = ctx_.settings.prfDelay;
        ctx_.pauses.pauseMs(delay > 0 ? static_cast<int>(std::nearbyint(delay * 1000)) : kSelfPlayPauseMs);
    }
    const bool overBefore = gs.gameOver;
    actions_.showBlackPlay(best.play);
    if (!gs.selfPlay) {
        // Only a preview: no game end is checked, so a game is scored once, when
        // the user plays; a preview that bears off the last checker leaves the game
        // as running as it was. Clicks and keys wait for the preview's end instead
        // of playing on the previewed board, which the take-back would undo.
        ctx_.pauses.pauseMs(kHintShownMs);
        actions_.undoMove();
        gs.gameOver = overBefore;
        // The move stays in words, where a screen reader finds it too, until the turn's end.
        showStatus(ctx_.gs.facts, ctx_.events, hintText(gs.bestMovePlayer));
        return;
    }
    checkOfflineGameEnd(QString());
    if (!gs.gameOver) {
        gs.ismyTurn = false;
        gs.die1 = 0;
        gs.die2 = 0;
        actions_.pickUp();
    } else if (!gs.isMatchOver) {
        showStartBoard();
    }
}

void OfflineMatch::cubeAdvice()
{
    GameState& gs = ctx_.gs;
    QString verdict;
    if (gs.isCrawford == 1) {
        verdict = kCrawfordGameVerdict;
    } else if (!gs.ismyTurn) {
        EngineQuery q = engineQuery(gs, 1, gs.die1, gs.die2, ctx_.settings.prfGnuPlyHint);
        q.cubeVal = std::max(gs.theCubeVal / 2, 1);
        verdict = ctx_.engine.cubeDecision(q);
    } else {
        verdict = ctx_.engine.cubeDecision(engineQuery(gs, 0, gs.die1, gs.die2, ctx_.settings.prfGnuPlyHint));
    }
    gs.theCubeAction = verdict;
    ctx_.blink.set(true);
    if (!gs.selfPlay) {
        showStatus(ctx_.gs.facts, ctx_.events, verdictForPlayer(verdict, gs));
        return;
    }
    if (verdict == gnuverdict::doubleTake || verdict == gnuverdict::doublePass) {
        gs.ismyTurn = true;
        gs.die1 = 0;
        gs.die2 = 0;
        gs.pickUpArmed = true;
        actions_.pickUp();
        checkOfflineGameEnd(QString());
    } else {
        actions_.rollDice();
    }
}

void OfflineMatch::keyPress(int key)
{
    if (key == kEscKey && ctx_.gs.selfPlay && ctx_.reporter.ask(kQuitAutoPlay))
        ctx_.gs.selfPlay = false;
}
