#pragma once
// The Jellyfish position file (.pos): a 166-byte little-endian binary record of one
// position. One reader and one writer.
//
// Board slots (index 1..26 of `board`, index 0 unused), from the local side's point of view:
//   1        the local side's checkers on its bar
//   2..25    point 26 - k: positive the local side's checkers, negative minus the
//            opponent's
//   26       minus the opponent's checkers on its bar
// Checkers borne off are not stored: each side has 15, those missing from the board
// are off. The local side (black) moves from point 24 towards point 1.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

struct JellyfishPosition {
    enum class CubeOwner { Centred = 0, Opponent = 1, Local = 2 };
    int cubeValue = 1;
    CubeOwner cubeOwner = CubeOwner::Centred;
    int matchLength = 0;
    int opponentScore = 0;
    int localScore = 0;
    std::array<int, 27> board{};
    bool operator==(const JellyfishPosition&) const = default;
};

struct JellyfishPositionResult {
    std::optional<JellyfishPosition> position;
    QString error;   // why the record was refused; empty on success
};

constexpr int kJellyfishPositionSize = 166;
// The largest cube a record holds: its words are signed 16-bit numbers. The writer and
// the reader agree on it, so every position saved here opens again.
constexpr int kJellyfishMaxCube = 1 << 14;

// Why the position cannot be written as a record (a cube past kJellyfishMaxCube, a
// length or score past a 16-bit word); empty when it can.
QString unwritableJellyfishPosition(const JellyfishPosition& position);
// The record of a position that unwritableJellyfishPosition lets through.
QByteArray writeJellyfishPosition(const JellyfishPosition& position);

// Refused, with the reason: another size than 166 bytes, texts whose lengths do not
// fit, more than 15 checkers of a side (a bar holding the
// other side's checkers is emptied), a cube value that is no power of two up to
// kJellyfishMaxCube (0 or less reads as 1), an unknown owner code, a negative match
// length or score, a score that reaches a match length above 0.
JellyfishPositionResult readJellyfishPosition(const QByteArray& bytes);

struct GameState;
struct OfflineStartPosition;

// The board on screen as a position record: both sides' checkers, the cube (a cube of 1
// is centred), the match length and the scores.
JellyfishPosition jellyfishPositionOf(const GameState& game);

// The engine's counts of a position record: each side by distance from its own home,
// the bar at 25 and the checkers that are not on the board borne off.
OfflineStartPosition offlineStartOf(const JellyfishPosition& position);
