#pragma once
// What the game announces to the rooms that follow it: every change it shows. The match
// owns one (Match::events) and every playing object emits through it; the window, the
// drawn board and the server pane subscribe, and the game never calls them.
//
// Connect with Qt::DirectConnection only: a receiver runs inside the emit, before the
// game takes its next step, exactly as if the game had called it. A replay depends on
// that order (the line it builds must be read before it goes on), and so does the game's
// own next step after a drawn move (the hit checker goes to its bar once the glide is
// over). A receiver that may die before the match disconnects itself in its destructor.
#include "game/board_sides.h"
#include "game/game_labels.h"
#include <QObject>
#include <QString>
#include <utility>

class MatchEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A text line of offline play, shown and logged as a server's text line is: for the
    // match log, the server pane and the full-screen status. Never read back: the game
    // has already applied what it tells.
    void lineWritten(const QString& line);
    // A match the user plays started (the panes of the last one are cleared) or ended,
    // won by the local side or not.
    void matchStarted();
    void matchOver(bool localWon);
    // A line for the server pane.
    void serverPaneLine(const QString& line);

    // The fact a label shows changed; a view that draws it makes its caption from the
    // state (captionOf in captions.h).
    void labelChanged(GameLabel label);
    void controlEnabled(GameControl control, bool enabled);
    // The picture of cmdDouble2 ("Toggle Auto Roll"): true shows tbarcube1 (the local
    // side is asked before each roll whether to double), false tbarcube2 (no doubling).
    void autoRollPictureShown(bool askBeforeRoll);
    // The board is wanted in front of the player lists of the main and the full-screen
    // window.
    void boardWanted();
    // The winning chances of both sides in offline play (the labels under the pips).
    void winChancesShown(const QString& local, const QString& engine);

    // The drawn board. The whole position, checkers and cube, without the dice.
    void positionShown();
    // One single move of `side`: the checker numbered `index` (0..14) stands on its new
    // place; the side's places before the move are kept in the state (blackBeforeMove,
    // whiteBeforeMove). A hit checker is announced by a move of its own.
    void checkerMoved(BoardSide side, int index);
    void diceCleared(DiceArea area);
    // die1 and die2 of the state are that side's roll, to be drawn with its sound; the
    // pause that follows and the turn-start snapshot are the game's.
    void diceShown(BoardSide side);
    // sideval 0..4: centre, offered to black, offered to white, owned by black, by white.
    void cubeShown(int sideval, int value);
};

// Follows one announcement as every follower must, directly (above); the connection
// ends with the receiver.
template <class Announcement, class Receiver, class Slot>
QMetaObject::Connection followAnnouncement(const MatchEvents& events, Announcement announcement,
                                           const Receiver* receiver, Slot slot)
{
    return QObject::connect(&events, announcement, receiver, std::move(slot), Qt::DirectConnection);
}

// The four controls that answer a double offered to the local side, enabled or disabled
// together.
inline void announceDoubleAnswers(MatchEvents& events, bool enabled)
{
    for (GameControl c : doubleAnswerControls)
        emit events.controlEnabled(c, enabled);
}
