/*
 * Applies each server game text to the shared GameState, through one TextRules overload per text
 * kind that read picks with std::visit. A text counts only when its name matches player1 (the
 * local side) or player2 (the opponent), so lines about other players change nothing. The handlers
 * set the turn, cube, double and play flags, emit events for the board and status, and pass move
 * texts, refusals and wins to MatchPlay. The free functions hold the cube, match start and match
 * end steps that offline play reuses.
 */
#include "game/text_rules.h"
#include "game/captions.h"
#include "game/match_play.h"
#include "game/offline_lines.h"
#include "game/side_names.h"
#include "game/turn_start.h"
#include <algorithm>
#include <limits>

namespace {
const QString kDingSound = QStringLiteral("ding");
} // namespace

void cubeDoubled(PlayParts& ctx, bool byLocalSide)
{
    GameState& gs = ctx.gs;
    // The cube never goes past what a whole number holds, whatever the server repeats.
    if (gs.theCubeVal < (1 << 30))
        gs.theCubeVal *= 2;
    // Drawn offered to the side that answers: black (1) when the opponent doubled, white (2)
    // when the local side did.
    gs.cubeOfferedTo = byLocalSide ? 2 : 1;
    // The opponent doubling a cube of 2 sends (1, 4); the local side doubling it sends (2, 4).
    emit ctx.events.cubeShown(gs.cubeOfferedTo, gs.theCubeVal);
}

void engineDoubled(PlayParts& ctx)
{
    GameState& gs = ctx.gs;
    emit ctx.events.lineWritten(offlineline::engineDoubles);
    gs.isDoubled = true;
    showStatus(gs.facts, ctx.events, offlineline::engineDoublesStatus);
    if (gs.isPlaying)
        announceDoubleAnswers(ctx.events, true);
    // When player1 is the user, the engine is not the local side, so the cube is drawn offered to
    // the local side (1).
    cubeDoubled(ctx, gs.facts.player1 == sidename::engine);
    if (!ctx.settings.prfDisableSounds && ctx.settings.prfSDouble)
        ctx.sound.playWav(kDingSound);
}

void matchStarts(PlayParts& ctx)
{
    GameState& gs = ctx.gs;
    gs.isLogging = true;
    gs.isPlaying = true;
    // resetMoveEntry makes the next board press clear the move entry counters before it uses them.
    gs.gameInit = true;
    gs.AskToDouble = true;
    gs.resetMoveEntry = true;
    gs.isWatching = false;
    gs.isDoubled = false;
    gs.gameWon.reset();
    gs.cubeOfferedTo = 0;
    gs.MovesToMake = 0;
    gs.legalMoveCtr = 0;
    emit ctx.events.matchStarted();
}

void matchEnds(PlayParts& ctx, bool localWon)
{
    ctx.gs.isPlaying = false;
    ctx.gs.isLogging = false;
    emit ctx.events.matchOver(localWon);
}

// std::visit calls the operator() overload for the held alternative, so every GameText alternative
// needs one here or the code does not compile.
void TextRules::read(const GameText& text)
{
    std::visit(*this, text);
}

bool TextRules::userPlays() const
{
    return (ctx_.server.isOnline() || ctx_.gs.isBot) && ctx_.gs.facts.player1 == sidename::you;
}

void TextRules::operator()(const gametext::Rolled& text)
{
    // A roll by someone who is neither side is ignored; the move count stays zero until a
    // PleaseMove text sets it.
    if (!text.mine && !isOpponent(text.who))
        return;
    ctx_.gs.ismyTurn = text.mine;
    ctx_.gs.MovesToMake = 0;
}

void TextRules::operator()(const gametext::OnlyMove& text)
{
    if (ctx_.gs.ismyTurn)
        play_.moveText(text.moves);
}

void TextRules::operator()(const gametext::PleaseMove& text)
{
    ctx_.gs.MovesToMake = text.count;
}

void TextRules::operator()(const gametext::AlreadyRolled&)
{
    ctx_.gs.ismyTurn = true;
}

void TextRules::operator()(const gametext::MoveRefused&)
{
    play_.undoMove();
}

void TextRules::operator()(const gametext::AskedToDouble& text)
{
    GameState& gs = ctx_.gs;
    gs.AskToDouble = text.asks;
    // Recording the server's current setting and clearing the awaited flag lets the dead-cube rule
    // in shown_moments.cpp send one more toggle when it applies.
    gs.serverAsksToDouble = text.asks;
    gs.doubleToggleAwaited = false;
    emit ctx_.events.autoRollPictureShown(text.asks);
}

void TextRules::operator()(const gametext::RollOrDouble&)
{
    ctx_.blink.set(true);
    ctx_.gs.AskToDouble = true;
    // Said to the user of his own match, whatever the board has shown yet.
    if (ctx_.gs.isPlaying)
        beginRollOrDouble(ctx_.gs);
}

void TextRules::operator()(const gametext::NextGameOffered&)
{
    ctx_.gs.AskToDouble = true;
    emit ctx_.events.autoRollPictureShown(true);
}

void TextRules::operator()(const gametext::Doubles& text)
{
    GameState& gs = ctx_.gs;
    if (text.offered)
        gs.isDoubled = true;
    if (gs.isPlaying)
        announceDoubleAnswers(ctx_.events, true);
    // The cube turns even for a text that offers nothing; only an offer marks the game as doubled.
    cubeDoubled(ctx_, isLocal(text.who));
}

void TextRules::operator()(const gametext::Danced& text)
{
    GameState& gs = ctx_.gs;
    // Each side whose name matches gets its dice cleared: the black area for the local side, the
    // white one for the opponent. Only the opponent's dance hands the turn over, and the zero dice
    // let the next press on the board's right half roll.
    for (const bool localSide : {true, false}) {
        if (!(localSide ? isLocal(text.who) : isOpponent(text.who)))
            continue;
        emit ctx_.events.diceCleared(localSide ? DiceArea::Black : DiceArea::White);
        if (localSide)
            continue;
        // The opponent could not move: the local side is to roll, without dice.
        gs.ismyTurn = true;
        gs.die1 = 0;
        gs.die2 = 0;
    }
}

void TextRules::operator()(const gametext::ResignWanted&)
{
    ctx_.blink.set(true);
}

void TextRules::operator()(const gametext::ResignOffered& text)
{
    if (text.earlier)
        ctx_.blink.set(true);
    announceDoubleAnswers(ctx_.events, true);
    // An offer to the user of his own match waits for his answer.
    if (ctx_.gs.isPlaying && ctx_.server.isOnline())
        ctx_.blink.set(true);
}

void TextRules::operator()(const gametext::Wins& text)
{
    GameState& gs = ctx_.gs;
    if (gs.isBot)
        return;
    // A local win counts whatever the text's form; an opponent's win counts only when the text is
    // plural, the same test that MatchWon uses.
    if (isLocal(text.who)) {
        showStatus(gs.facts, ctx_.events, text.text);
        play_.winnerBlack();
    }
    if (isOpponent(text.who) && text.plural) {
        showStatus(gs.facts, ctx_.events, text.text);
        play_.winnerWhite();
    }
}

void TextRules::operator()(const gametext::GameWon& text)
{
    if (text.wins)
        (*this)(*text.wins);
    // The points of a game reach the scores at once: a match's last game is followed by
    // no board line that would bring them.
    const bool named = isLocal(text.first) || isOpponent(text.first);
    // Points are counted only when both first and winner name a side, and never while isBot is
    // set.
    if (!ctx_.gs.isBot && named && (isLocal(text.winner) || isOpponent(text.winner)))
        gameWonBy(isLocal(text.winner), text.points);
}

void TextRules::operator()(const gametext::MatchWon& text)
{
    GameState& gs = ctx_.gs;
    (*this)(text.wins);
    const bool localWon = isLocal(text.wins.who) && !text.wins.plural;
    const bool opponentWon = isOpponent(text.wins.who) && text.wins.plural;
    if (userPlays() && (localWon || opponentWon))
        matchEnds(ctx_, localWon);
    // The final score reaches the scores at once, as a game's points do.
    if (gs.isBot || !text.score || !(isLocal(text.wins.who) || isOpponent(text.wins.who)))
        return;
    const bool local = isLocal(text.wins.who);
    // The score pair is winner first: a local 7-3 win shows 7 for the local side and 3 for the
    // opponent, and an opponent's 7-3 win shows the reverse.
    const auto [winnerScore, loserScore] = *text.score;
    showScore(gs.facts, ctx_.events, true, local ? winnerScore : loserScore);
    showScore(gs.facts, ctx_.events, false, local ? loserScore : winnerScore);
}

void TextRules::gameWonBy(bool localSide, int points)
{
    GameState& gs = ctx_.gs;
    gs.gameWon = GameWin{localSide, points};
    const int was = localSide ? gs.facts.localScore() : gs.facts.opponentScore();
    // The sum is taken in 64 bits and clamped: a score of 2147483640 plus 10 points shows
    // 2147483647 instead of wrapping.
    const int score = int(std::min<qint64>(qint64(was) + points, std::numeric_limits<int>::max()));
    showScore(gs.facts, ctx_.events, localSide, score);
}

void TextRules::operator()(const gametext::Watching&)
{
    ctx_.gs.isPlaying = false;
    ctx_.gs.isWatching = true;
}

void TextRules::operator()(const gametext::Saved&)
{
    ctx_.gs.AskToDouble = true;
    ctx_.gs.isPlaying = false;
}

void TextRules::operator()(const gametext::Invited& text)
{
    ctx_.gs.tokenPlayer = text.who;
}

void TextRules::operator()(const gametext::MatchStart&)
{
    matchStarts(ctx_);
}
