#pragma once
// The dead-cube rule of a match the local side plays.
#include "game/match_facts.h"

// The cube is dead when the local side's score plus the cube reaches the match length,
// or during the Crawford game; looked at only in a match of points whose length is
// known (never before the first board line or offline match names one, nor in an
// unlimited one).
inline bool isCubeDead(const MatchFacts& facts, int cubeVal, int isCrawford)
{
    if (!facts.length || facts.length->isUnlimited())
        return false;
    return isCrawford == 1 || facts.score1.value_or(0) + cubeVal >= facts.length->points();
}

// A side's score plus the cube reaches the length of a match of points: a cube the other
// side would turn could not win it more. Never in money play or an unlimited match.
inline bool cubeReachesMatchLength(const MatchFacts& facts, int score, int cubeVal)
{
    const int length = facts.lengthPoints();
    return length > 0 && score + cubeVal >= length;
}

// What the server is told when the local side is asked no more before each roll.
inline const QString kToggleDoubleLine = QStringLiteral("toggle double ");
