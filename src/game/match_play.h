#pragma once
// The game room's playing objects over one PlayParts: the checker mover, the move
// text and board line readers, the roll actions and the turn controller, each built
// after those it refers to. Offline the board reader and the rolls go on in turn: the
// rolls read their board line with the reader, which is handed the rolls with the line. Other rooms never see it: the game's door (match.h)
// builds one over its own state and the services it is made with, and the game's own
// tests build one over a context of fakes.
//
// In: board lines and move texts, presses on board places, the buttons and menus
// (roll, accept, reject, resign, undo, the lower panel), the winners' checkers,
// offline play's moves and the hint. Out: what it shows, announced through the
// match's events (match_events.h), and lines to the server through ServerLink.
#include "game/board_reader.h"
#include "game/checker_mover.h"
#include "game/move_rules.h"
#include "game/move_text_reader.h"
#include "game/roll_actions.h"
#include "game/turn_controller.h"
#include "base/split_string.h"

// A line as the server sends it, cut here once: a board line when its first token is
// "board", else a move text, handed to the game's boardLine or moveText.
template <class Game>
void cutBoardOutput(Game& game, const QString& line)
{
    const QStringList tokens = splitString(line, u" :,");
    if (tokens.size() > 1 && tokens.front() == u"board")
        game.boardLine(readBoardLine(tokens));
    else
        game.moveText(MoveText::fromTokens(line, tokens));
}

class MatchPlay {
public:
    explicit MatchPlay(PlayParts& ctx)
        : ctx_(ctx), mover_(ctx), moves_(ctx, mover_), reader_(ctx, moves_), rolls_(ctx, mover_, reader_),
          turn_(ctx, mover_, rolls_)
    {
    }
    MatchPlay(const MatchPlay&) = delete;
    MatchPlay& operator=(const MatchPlay&) = delete;

    void boardLine(const BoardLineResult& line) { reader_.boardLine(line, rolls_); }
    void moveText(const MoveText& moves) { reader_.moveText(moves); }
    void processBoardOutput(const QString& line) { cutBoardOutput(*this, line); }

    // The winners' checkers, the undo and the status blink.
    void winnerBlack() { mover_.winnerBlack(); }
    void winnerWhite() { mover_.winnerWhite(); }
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
    void offerResignation(const QString& command) { rolls_.offerResignation(command); }

    // Offline play and the hint.
    void showBlackPlay(const Play& play) { moves_.showBlackPlay(play, ctx_.gs.reversedBoard); }
    CheckerMover& mover() { return mover_; }

private:
    PlayParts& ctx_;
    CheckerMover mover_;
    MoveTextReader moves_;
    BoardReader reader_;
    RollActions rolls_;
    TurnController turn_;
};
