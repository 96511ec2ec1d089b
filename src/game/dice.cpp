/*
 * Each roll is drawn from the one engine, uniformly over 1..6.
 */
#include "game/dice.h"

SeededDice::SeededDice() : engine_(std::random_device{}()) {}

SeededDice::SeededDice(std::uint32_t seed) : engine_(seed) {}

int SeededDice::roll()
{
    return die_(engine_);
}
