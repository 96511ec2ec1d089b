#pragma once
// The server's board line ("set boardstyle 3"): 53 fields separated by ":", the first
// the word "board". One reader and one writer, used by the server road, offline play,
// replay and the engine alike.
//
// Field numbers below count from 1 after empty pieces are dropped ("::" counts as one
// separator, as in the lines built offline).
//   2, 3   first and second player (the first is the local side, "You", or the first
//          watched player)
//   4..6   match length, first and second player's score
//   7..32  board[0..25]: field 7 a bar, fields 8..31 the points, field 32 the other bar.
//          With orientation 25 (normal) field f is point f - 7, positive values are the
//          first player's (black) checkers, negative the second's (white); field 7 is
//          white's bar, 32 black's. With orientation 0 (mirrored) field f is point
//          32 - f, negative values are black, positive white; field 7 is black's bar.
//   33     side on roll; 34, 35 first player's dice; 36, 37 second player's dice
//   38     cube; 39, 40 first / second player may double; 41 a double is pending
//   42..44 colour, direction, home; 45 orientation ("bar": 25 or 0)
//   46, 47 first / second player's borne-off checkers
//   48..53 on bar (two), can move, forced move, did Crawford, redoubles
#include "game/checkers.h"
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

struct BoardLine {
    QString player1;
    QString player2;
    int matchLength = 0;
    int score1 = 0;
    int score2 = 0;
    std::array<int, 26> board{};      // fields 7..32
    int turn = 0;                     // 33
    std::array<int, 4> dice{};        // 34..37
    int cube = 1;                     // 38
    int mayDouble1 = 1;               // 39
    int mayDouble2 = 1;               // 40
    int wasDoubled = 0;               // 41
    int colour = 1;                   // 42
    int direction = -1;               // 43
    int home = 0;                     // 44
    int orientation = 25;             // 45
    int off1 = 0;                     // 46, black's tray
    int off2 = 0;                     // 47, white's tray
    int onBar1 = 0;                   // 48
    int onBar2 = 0;                   // 49
    int canMove = 2;                  // 50
    int forcedMove = 1;               // 51
    int didCrawford = 0;              // 52
    int redoubles = 0;                // 53

    static constexpr int FieldCount = 53;
    static constexpr int Normal = 25;
    static constexpr int Mirrored = 0;

    // The value of point p (1..24) as the line holds it.
    int pointField(int p) const { return orientation == Mirrored ? board[25 - p] : board[p]; }
    bool operator==(const BoardLine&) const = default;
};

struct BoardLineResult {
    std::optional<BoardLine> line;
    QString error;                    // why the line was refused; empty on success
};

// Reads a board line. Refused, with a message: another field count than 53, a
// non-number where a number belongs, a field of more than 15 checkers, more than 15
// checkers for a side, a count below zero in a tray, a die outside 0..6, a cube that
// is no power of two from 1 to 2^30 (or 2^30 with a double pending), a negative match
// length or score, a score past the length by more than a backgammon on the cube.
BoardLineResult parseBoardLine(QStringView text);
// The same for a line already cut at blank, colon and comma (empty pieces dropped), as
// the line dispatcher cuts every server line.
BoardLineResult readBoardLine(const QStringList& fields);
// The same checks for a line the program made itself (offline play's rolls).
BoardLineResult checkedBoardLine(BoardLine line);

// Writes the line back as "board:" and the 53 fields joined by ":".
QString formatBoardLine(const BoardLine& line);

// Checkers per place of the model's numbering (index 1..28, see checkers.h),
// for one side. Index 0 is unused.
using PlaceCounts = std::array<int, place::Count + 1>;

struct BoardCounts {
    PlaceCounts black{};
    PlaceCounts white{};
};

// The checkers of both sides as the model numbers them, for a line of orientation
// 25 or 0; nothing for any other orientation.
std::optional<BoardCounts> countsOf(const BoardLine& line);

struct GamePosition;
struct MatchScore;
struct MatchFacts;

// The model back to a board line: the checkers as engineBoard holds them (rebuilt by
// the pip count), the cube of `score`, the match length and scores of `facts`, the given dice
// (fields 34..37), normal orientation, the first player on roll.
BoardLine boardLineFromModel(const GamePosition& pos, const MatchScore& score, const MatchFacts& facts,
                             const QString& player1, const QString& player2, const std::array<int, 4>& dice);
