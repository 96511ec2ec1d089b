#pragma once
// The match being played or watched: the game's door, built by the main window over a
// GameContext, offering every operation other rooms call.
//
// In: board lines and move texts (the line dispatcher), presses on board places (the
// display turns a mouse press into a BoardPress), the buttons and menus (roll, accept,
// reject, resign, undo, the lower panel), the winners' checkers (the output filter),
// offline play's moves and the hint. Out, to its observers: the drawn board through
// BoardView, the labels and buttons through BoardUi (what the labels show is kept in
// the game state, see captions.h), lines to the server through ServerLink.
#include "game/board_reader.h"
#include "game/checker_mover.h"
#include "game/move_rules.h"
#include "game/move_text_reader.h"
#include "game/roll_actions.h"
#include "game/turn_controller.h"
#include "base/split_string.h"

class Match {
public:
    explicit Match(GameContext& ctx)
        : ctx_(ctx), mover_(ctx), moves_(ctx, mover_), rolls_(ctx, mover_), reader_(ctx, moves_, rolls_),
          turn_(ctx, mover_, rolls_)
    {
        rolls_.readRollsWith(reader_);
    }
    // Virtual for the dispatcher's tests, which record what it hands on.
    virtual ~Match() = default;

    // The line dispatcher: board lines and move texts, typed from its one cut of the line.
    virtual void boardLine(const BoardLineResult& line) { reader_.boardLine(line); }
    virtual void moveText(const MoveText& moves) { reader_.moveText(moves); }
    // A line as the server sends it, cut here once: a board line when its first token is
    // "board", else a move text.
    void processBoardOutput(const QString& line);
    // A match the user plays starts: it is logged, the first board line shows its roll,
    // and no double, move count or legal moves are left of the last one.
    void matchStarts();
    // "You roll ..." (mine) or the opponent's "... rolls ...": whose turn it is; no
    // moves are asked for yet.
    void turnRolled(bool mine);
    // "Please move N pieces.": how many checkers the server waits for.
    void setMovesToMake(int count) { ctx_.gs.MovesToMake = count; }
    const GameState& state() const { return ctx_.gs; }

    // The output filter.
    void winnerBlack() { mover_.winnerBlack(); }
    void winnerWhite() { mover_.winnerWhite(); }
    QString getResignType(int side) const { return ::getResignType(ctx_.gs, side); }
    void undoMove() { turn_.undoMove(); }
    void statusBlink() { rolls_.statusBlink(); }

    // The board, buttons and menus.
    void press(const BoardPress& press) { turn_.press(press); }
    void pickUp() { turn_.pickUp(); }
    void rollAction() { rolls_.rollAction(); }
    void rollDice() { rolls_.rollDice(); }
    void lowerPanelClick() { rolls_.lowerPanelClick(); }
    void accept() { rolls_.accept(); }
    void reject() { rolls_.reject(); }
    void rejectButton() { rolls_.rejectButton(); }
    void resign() { rolls_.resign(); }

    // Offline play and the hint.
    void showBlackMoves(const QString& text) { moves_.showBlackMoves(MoveText::fromText(text), ctx_.gs.reversedBoard); }
    void showWhiteMoves(const QString& text) { moves_.showWhiteMoves(MoveText::fromText(text), ctx_.gs.reversedBoard); }
    CheckerMover& mover() { return mover_; }

private:
    GameContext& ctx_;
    CheckerMover mover_;
    MoveTextReader moves_;
    RollActions rolls_;
    BoardReader reader_;
    TurnController turn_;
};

inline void Match::processBoardOutput(const QString& line)
{
    const QStringList tokens = splitString(line, u" :,");
    if (tokens.size() > 1 && tokens.front() == u"board")
        boardLine(readBoardLine(tokens));
    else
        moveText(MoveText::fromTokens(line, tokens));
}

inline void Match::matchStarts()
{
    GameState& gs = ctx_.gs;
    gs.isLogging = true;
    gs.isPlaying = true;
    gs.gameInit = true;
    gs.AskToDouble = true;
    gs.resetMoveEntry = true;
    gs.isWatching = false;
    gs.isDoubled = false;
    gs.MovesToMake = 0;
    gs.legalMoveCtr = 0;
}

inline void Match::turnRolled(bool mine)
{
    ctx_.gs.ismyTurn = mine;
    ctx_.gs.MovesToMake = 0;
}
