#pragma once
// The shared game state that the server's board lines, the move texts, the user's
// clicks and offline play all read and write. One instance, owned by the main
// window's state; each subsystem is handed a reference.
#include "game/checkers.h"
#include <QString>
#include <array>

struct GameState {
    // The position
    CheckerArray blackCheckers{};     // the local side
    CheckerArray whiteCheckers{};     // the opponent
    CheckerArray blackTurnStart{};    // both sides as they stood when the dice were shown
    CheckerArray whiteTurnStart{};
    CheckerArray blackBeforeMove{};   // one side as it stood before its last single move
    CheckerArray whiteBeforeMove{};
    // engineBoard[side][distance]: side 0 black, 1 white; distance 0 borne off,
    // 1..24 on the board counted from that side's home, 25 on the bar.
    std::array<std::array<int16_t, 26>, 2> engineBoard{};
    bool reversedBoard = false;       // the server counts points the other way

    // Dice, cube, match
    int die1 = 0;                     // the shown roll, die1 >= die2, 0 = no dice
    int die2 = 0;
    int theCubeVal = 1;               // 1 = centred
    bool blackOwnsCube = false;
    int isCrawford = 0;               // 1 during the Crawford game
    int thematchlength = 0;
    int theMatchscore1 = 0;
    int thematchscore2 = 0;
    int theOldMatchLength = 0;

    // Turn and match flags
    bool ismyTurn = false;
    bool AskToDouble = false;
    bool isDoubled = false;
    bool gameInit = false;            // the next board line is the first of a game
    bool isPlaying = false;
    bool isWatching = false;
    bool isLogging = false;
    bool isBot = false;               // playing offline against the engine
    bool selfPlay = false;            // engine against engine
    bool isNewMatch = false;
    bool isMatchOver = false;
    bool gameOver = false;
    bool isCubeDead = false;
    bool isJacoby = false;
    bool isBeaver = false;
    int legalMoveCtr = 0;
    QString theCubeAction;
    QString bestMoveOpp;
    QString bestMovePlayer;
    QString tokenPlayer;              // the opponent's (second player's) name
    int MovesToMake = 0;              // checkers to move, from the server's "Please move N"
    bool resetMoveEntry = false;      // the move entry starts afresh at the next board line
};
