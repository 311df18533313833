// The random numbers of the real consoles: one generator, seeded once from the clock.
#pragma once

#include <random>

namespace vrdol {

struct RandomSource {
    std::mt19937 generator;
};

// Seeds `source` from the system clock.
void seedFromClock(RandomSource& source);

// A whole number from 0 to n-1, uniformly; 0 when n is 0.
unsigned drawRandom(RandomSource& source, unsigned n);

}  // namespace vrdol
