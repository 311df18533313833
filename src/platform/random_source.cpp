/*
 * Draws bounded whole numbers from the generator in the caller's RandomSource, whose state moves
 * on as numbers are drawn.
 */
#include "platform/random_source.h"

#include <chrono>

namespace vrdol {

void seedFromClock(RandomSource& source) {
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    source.generator.seed(static_cast<std::mt19937::result_type>(now));
}

unsigned drawRandom(RandomSource& source, unsigned n) {
    // Without this, n - 1 would wrap to the largest unsigned value.
    if (n == 0) {
        return 0;
    }
    return std::uniform_int_distribution<unsigned>(0, n - 1)(source.generator);
}

}  // namespace vrdol
