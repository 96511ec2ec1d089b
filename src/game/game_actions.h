#pragma once
// The game play as the rest of the program sees it: one object, built by the main
// window over a GameContext, offering every operation other subsystems call.
#include "game/board_reader.h"
#include "game/checker_mover.h"
#include "game/move_rules.h"
#include "game/move_text_reader.h"
#include "game/roll_actions.h"
#include "game/turn_controller.h"

class GameActions {
public:
    explicit GameActions(GameContext& ctx)
        : ctx_(ctx), mover_(ctx), moves_(ctx, mover_), rolls_(ctx, mover_), reader_(ctx, moves_, rolls_),
          turn_(ctx, mover_, rolls_) {}

    // The line dispatcher: board lines and move texts.
    void processBoardOutput(const QString& line) { reader_.processBoardOutput(line); }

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
    void showBlackMoves(const QString& text) { moves_.showBlackMoves(text, ctx_.gs.reversedBoard); }
    void showWhiteMoves(const QString& text) { moves_.showWhiteMoves(text, ctx_.gs.reversedBoard); }
    CheckerMover& mover() { return mover_; }

private:
    GameContext& ctx_;
    CheckerMover mover_;
    MoveTextReader moves_;
    RollActions rolls_;
    BoardReader reader_;
    TurnController turn_;
};
