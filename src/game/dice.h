#pragma once
// Where dice come from: one generator per run, seeded once, so two rolls in the same
// clock tick still differ. Tests inject a fixed seed or their own source.
#include <cstdint>
#include <random>

class DiceSource {
public:
    virtual ~DiceSource() = default;
    virtual int roll() = 0;   // 1..6
};

class SeededDice : public DiceSource {
public:
    SeededDice();                          // seeded from the system's entropy source
    explicit SeededDice(std::uint32_t seed);
    int roll() override;

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> die_{1, 6};
};
