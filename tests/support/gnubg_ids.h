#pragma once
// A position and match state as GNU Backgammon names them, its Position ID and Match
// ID, read into the engine door's request, so that tests can quote gnubg's own answers
// for the very position ("set matchid", "set board" in gnubg -t). gnubg's player 1
// (X) is the local side, player 0 (O) the engine.
//
// Position ID: 80 bits, little-endian in base64: the side not on roll, then the side
// on roll, each from its ace point to its bar, a 1 for each checker and a 0 after each
// place. Match ID: bit fields from bit 0: cube log2 (4), cube owner (2: 3 centred),
// player on roll (1), Crawford game (1), game state (3), turn (1), double offered (1),
// resignation (2), dice (3 + 3), match length (15), player 0's score (15), player 1's
// score (15), and bit 66 set when the Jacoby rule is off.
#include "game/engine.h"
#include <QByteArray>
#include <cstdint>

namespace gnubgids {

inline QByteArray bitsOf(const char* id, int bytes)
{
    QByteArray raw = QByteArray::fromBase64(QByteArray(id) + "==");
    raw.resize(bytes, '\0');
    return raw;
}

inline int bit(const QByteArray& raw, int n) { return (uint8_t(raw[n / 8]) >> (n % 8)) & 1; }

inline int field(const QByteArray& raw, int from, int width)
{
    int v = 0;
    for (int i = 0; i < width; ++i)
        v |= bit(raw, from + i) << i;
    return v;
}

// The request for the position and match state; plies 0, no dice unless the Match ID
// has them.
inline EngineQuery query(const char* positionId, const char* matchId)
{
    const QByteArray match = bitsOf(matchId, 9);
    const bool localOnRoll = field(match, 6, 1) == 1;
    EngineQuery q;
    q.whichSide = localOnRoll ? 0 : 1;
    q.cubeVal = 1 << field(match, 0, 4);
    q.blackOwnsCube = field(match, 4, 2) == 1;
    q.isCrawford = field(match, 7, 1);
    q.die1 = field(match, 15, 3);
    q.die2 = field(match, 18, 3);
    q.matchLength = field(match, 21, 15);
    q.score2 = field(match, 36, 15);
    q.score1 = field(match, 51, 15);
    q.isJacoby = q.matchLength == 0 && bit(match, 66) == 0;
    q.localNumbering = localOnRoll;

    const QByteArray key = bitsOf(positionId, 10);
    int at = 0;
    for (const int half : {0, 1}) {   // not on roll, then on roll
        const int side = (half == 1) == localOnRoll ? 0 : 1;
        for (int distance = 1; distance <= 25; ++distance)
            while (at < 80 && bit(key, at++) == 1)
                ++q.board[std::size_t(side)][std::size_t(distance)];
    }
    for (const int side : {0, 1})
        q.board[std::size_t(side)][0] = int16_t(15 - checkersOnBoard(q.board, side));
    return q;
}

} // namespace gnubgids
