/*
 * Checks the bounds of drawRandom and that equal seeds give equal draws, with fixed seeds instead
 * of the clock so that runs repeat.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vrdol {
namespace {

TEST(DrawRandom, StaysBelowTheBoundAndReachesEveryValue) {
    RandomSource source;
    source.generator.seed(7);
    // Bounds 0 and 1 both leave 0 as the sole answer.
    EXPECT_EQ(drawRandom(source, 0), 0u);
    EXPECT_EQ(drawRandom(source, 1), 0u);
    std::set<unsigned> seen;
    // With three values, 300 draws make a missing one practically impossible.
    for (int i = 0; i < 300; ++i) {
        const unsigned value = drawRandom(source, 3);
        ASSERT_LT(value, 3u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(DrawRandom, TheSameSeedDrawsTheSameNumbers) {
    RandomSource first;
    RandomSource second;
    first.generator.seed(11);
    second.generator.seed(11);
    std::vector<unsigned> a;
    std::vector<unsigned> b;
    for (int i = 0; i < 20; ++i) {
        a.push_back(drawRandom(first, 101));
        b.push_back(drawRandom(second, 101));
    }
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace vrdol
