#pragma once
// The program's one source of random numbers. It is never seeded from the
// clock, so every start sees the same sequence (title colours, spectrum).

#include <random>

namespace worvel {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number r with 0 <= r < 1.
    virtual double next() = 0;
};

// Mersenne Twister with a fixed seed: its output is fixed by the C++
// standard, so the sequence is the same on every platform and compiler.
class FixedSeedRandom final : public RandomSource {
public:
    explicit FixedSeedRandom(unsigned seed = 5489u) : engine_(seed) {}
    double next() override { return static_cast<double>(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_;
};

}  // namespace worvel
