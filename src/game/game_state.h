#pragma once
// The game state that the server's board lines, the move texts, the user's clicks and
// offline play change. One instance, owned by the game's door (game/match.h): the
// game's own objects write it, every other room reads it through the door and asks
// the door for the changes it needs.
#include "game/checkers.h"
#include "game/engine_board.h"
#include "game/match_facts.h"
#include <QString>
#include <array>
#include <optional>

// The turn phase of the local side: its dice are shown (a click on them commits) or
// the opponent's are (a click on the cube offers a double).
enum class TurnPhase { None, PickUp, Double };

// One single move entered by the local side this turn; 0 stands for an empty entry.
struct TurnMove {
    int from = 0;   // 1..24, 26 the bar
    int to = 0;     // 1..24, 27 borne off
    bool operator==(const TurnMove&) const = default;
};

// The position: where the checkers stand, the dice shown, and what is counted from
// them. The board reader fills it from a board line, the checker mover and the move
// text reader change it move by move, offline play sets its start; the move rules,
// the pip count, the board line writer and the display read it.
struct GamePosition {
    CheckerArray blackCheckers{};     // the local side
    CheckerArray whiteCheckers{};     // the opponent
    CheckerArray blackTurnStart{};    // both sides as they stood when the dice were shown
    CheckerArray whiteTurnStart{};
    CheckerArray blackBeforeMove{};   // one side as it stood before its last single move
    CheckerArray whiteBeforeMove{};
    // engineBoard[side][distance]: side 0 black, 1 white; distance 0 borne off,
    // 1..24 on the board counted from that side's home, 25 on the bar. Rebuilt from
    // the checkers by the pip count.
    EngineBoard engineBoard{};
    bool reversedBoard = false;       // the server counts points the other way
    int die1 = 0;                     // the shown roll, die1 >= die2, 0 = no dice
    int die2 = 0;
    // Pip counts, written only by the pip count
    int blackPips = 0;
    int whitePips = 0;
};

// The cube and the match's course: what a board line's cube fields, an offline match
// and the cube's answers set; the Crawford and doubling rules, the engine's query and
// the records read it beside the length and scores of the facts (match_facts.h).
struct MatchScore {
    int theCubeVal = 1;               // 1 = centred
    bool blackOwnsCube = false;
    // A double waits for its answer, the cube drawn offered to this side (cubeShown's
    // side: 1 the local side, 2 the opponent); 0 when none waits
    int cubeOfferedTo = 0;
    int isCrawford = 0;               // 1 during the Crawford game
    int theOldMatchLength = 0;        // offline: the length of the match under way
    // Header of the last board line read (the Crawford check runs when they change)
    int lastScore1 = 0;
    int lastScore2 = 0;
    int lastMatchLength = 0;
    bool crawfordDone = false;        // the Crawford game of this match has been played
    bool isMatch = false;             // offline: a match, not a single game
    // The cube rules in force
    bool isCubeDead = false;
    bool isJacoby = false;
    bool isBeaver = false;
};

// Who won the game that just ended, and its points.
struct GameWin {
    bool localSide = false;
    int points = 0;
    bool operator==(const GameWin&) const = default;
};

// What the game is doing: playing, watching or offline, whose turn, whether a double
// is pending, whether the game or the match is over. The board reader sets the online
// ones from the lines it reads, offline play its own; every room reads them.
struct MatchFlags {
    bool ismyTurn = false;
    bool AskToDouble = false;
    // The server's last answer this connection about asking before each roll ("** You
    // will be asked ..." true, "** You won't be asked ..." false); none yet. Its prompts
    // to roll or double do not tell: a server may prompt with the question off.
    std::optional<bool> serverAsksToDouble;
    bool doubleToggleAwaited = false;   // "toggle double " went out, not answered yet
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
    // The game just ended, until the next game's first board: the board's description
    // says who won instead of whose turn it was.
    std::optional<GameWin> gameWon;
    QString tokenPlayer;              // the opponent's (second player's) name
    // A replay shows its log step by step, as one does until it is told to play on: the
    // one flag of it, set by the replay before each line it feeds, read by the pauses
    // after a roll and a double.
    bool replayStepping = true;
};

// What the engine answered about the roll shown: written when the roll is read or
// played offline, read by the turn controller and offline play.
struct EngineAdvice {
    int legalMoveCtr = 0;             // the legal plays of the roll (with forced pairs)
    QString theCubeAction;            // the engine's cube verdict (gnuverdict), empty: none
    QString bestMoveOpp;              // the engine's move for the opponent
    QString bestMovePlayer;           // the engine's move for the local side (offline)
};

// The move entry of the local side's turn: written by the turn controller and the
// checker mover as the user clicks, reset by the door at each new roll.
struct TurnEntry {
    TurnPhase turnPhase = TurnPhase::None;
    bool pickUpEnabled = false;
    bool pickUpArmed = false;         // the next pick-up may take its double branch
    int movesMade = 0;                // moves entered this turn; index of the last turnMoves entry
    int movesEntered = 0;             // 0: the next click is the turn's first move
    int activeDie = 0;                // 1 plays die1, 2 plays die2, 0 none
    int firstDie = 0;                 // the die the turn's first move used
    int dieMoved = 0;                 // 1 when the roll's only legal move needs die1
    bool resetMoveEntry = false;      // the next board click first resets the entry
    bool moreMovesAllowed = true;
    bool rolledDoubles = false;
    std::array<TurnMove, 4> turnMoves{};
    // The die each entered move used, parallel to turnMoves (1 = die1, 2 = die2)
    std::array<int, 4> turnDice{};
    // Checkers to move this turn, from the server's "Please move N"
    int MovesToMake = 0;
};

// What only the views use: the pips as their labels last showed them and the sounds'
// memory. The game writes them as it shows; nothing in the game's rules reads them back.
struct ViewState {
    // The pip counts as last shown; unset until then
    std::optional<int> shownBlackPips;
    std::optional<int> shownWhitePips;
    // A hit or a bear-off sound has just played for this side: leave out its next "move" sound
    bool skipBlackMoveSound = false;
    bool skipWhiteMoveSound = false;
};

// The status blink's own memory: the blink writes it; the status line reads it to keep
// the blanked text for screen readers.
struct StatusBlink {
    bool off = false;                 // the status line is blanked now
    QString text;                     // the last non-empty status text
};

// The whole game state, its parts side by side: a function that needs one part takes
// that part.
struct GameState : GamePosition, MatchScore, MatchFlags, EngineAdvice, TurnEntry, ViewState {
    MatchFacts facts;                 // names, length, scores and status
    StatusBlink blink;
};

// Nobody may double in this game: the Crawford game, or a 1-point match, where a
// doubled cube could not change what the game decides.
inline bool noDoublingThisGame(const MatchScore& score, const MatchFacts& facts)
{
    return score.isCrawford == 1 || facts.lengthPoints() == 1;
}
