#include "game/move_text_reader.h"
#include "game/captions.h"
#include "game/move_text.h"
#include "game/pip_count.h"
#include "game/play_pairs.h"
#include "base/error_text.h"

namespace {

constexpr int kPauseAfterMoveMs = 100;

const QString kEngineWinsMatch = QStringLiteral("GnuBG wins the match");

struct ReaderName {
    MoverSide side;
    bool mirrored;
    const char* procedure;   // as its failure report names it
};

const ReaderName kReaders[] = {
    {MoverSide::Black, false, "ShowBlackMovesFromSting"},
    {MoverSide::Black, true, "ShowBlackReverseMovesFromString"},
    {MoverSide::White, false, "ShowWhiteMovesFromString"},
    {MoverSide::White, true, "ShowwhiteReverse movesFromString"},
};

QString procedureOf(MoverSide side, bool mirrored)
{
    for (const ReaderName& r : kReaders)
        if (r.side == side && r.mirrored == mirrored)
            return QString::fromLatin1(r.procedure);
    return {};
}

} // namespace

bool MoveTextReader::moveCheckers(const MovePairs& parsed, MoverSide side, bool mirrored)
{
    const bool black = side == MoverSide::Black;
    for (const TurnMove& pair : parsed.pairs) {
        const CheckerArray& own = black ? ctx_.gs.blackCheckers : ctx_.gs.whiteCheckers;
        int checker = -1;
        for (std::size_t i = 0; i < own.size() && checker < 0; ++i)
            if (own[i].point == pair.from)
                checker = int(i);
        if (checker < 0)
            continue;   // no checker of this side there: the pair is skipped
        int to = pair.to;
        if (black)
            mover_.moveBlackChecker(checker, to, true);
        else
            mover_.moveWhiteChecker(checker, to, true);
        ctx_.pauses.pauseMs(kPauseAfterMoveMs);
    }
    if (!parsed.error.isEmpty()) {
        emit ctx_.events.serverPaneLine(errorIn(procedureOf(side, mirrored), QLatin1Char(' ') + parsed.error));
        return false;
    }
    return true;
}

void MoveTextReader::showBlackMoves(const MoveText& moves, bool mirrored)
{
    moveCheckers(readMovePairs(moves, MoverSide::Black, mirrored), MoverSide::Black, mirrored);
}

void MoveTextReader::showWhiteMoves(const MoveText& moves, bool mirrored)
{
    showWhitePairs(readMovePairs(moves, MoverSide::White, mirrored), mirrored);
}

void MoveTextReader::showBlackPlay(const Play& play, bool mirrored)
{
    moveCheckers(playPairs(play, MoverSide::Black, mirrored), MoverSide::Black, mirrored);
}

void MoveTextReader::showWhitePlay(const Play& play)
{
    showWhitePairs(playPairs(play, MoverSide::White, false), false);
}

void MoveTextReader::showWhitePairs(const MovePairs& parsed, bool mirrored)
{
    GameState& gs = ctx_.gs;
    if (!mirrored)
        gs.gameOver = false;
    const bool played = moveCheckers(parsed, MoverSide::White, mirrored);
    gs.die1 = 0;
    gs.die2 = 0;
    gs.ismyTurn = true;
    emit ctx_.events.diceCleared(DiceArea::White);
    if (played && !mirrored && gs.isBot)
        checksAfterEngineMove();
}

void MoveTextReader::checksAfterEngineMove()
{
    GameState& gs = ctx_.gs;
    {
        // In a match and in money play alike: the engine gives up what it is sure to lose.
        const QString answer =
            ctx_.engine.resignDecision(engineQuery(gs, 0, 0, 0, ctx_.settings.prfGnuPlyEval));
        if (answer == resignNormal || answer == resignGammon || answer == resignBackgammon) {
            mover_.winnerBlack();
            getPips(gs, ctx_.events);
            ctx_.offline.checkOfflineGameEnd(answer);
            return;
        }
    }
    ctx_.offline.checkOfflineGameEnd(QString());
    if (gs.gameOver || gs.isMatchOver) {
        if (gs.isMatchOver)
            showStatus(ctx_.gs.facts, ctx_.events, kEngineWinsMatch);
    } else if (!gs.selfPlay) {
        showStatus(ctx_.gs.facts, ctx_.events, yourTurnToRollOrDouble);
    }
}
