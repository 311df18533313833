// The checker's own reading of the world file's numbers, held against the game's.
#include <gtest/gtest.h>

#include <algorithm>

#include "world/numbers.h"

namespace vrdol {
namespace {

TEST(CheckerNumbers, ReadAsTheGameReadsThemBeforeTheFieldCutsThem) {
    const struct {
        const char* value;
        bool valid;
    } cases[] = {
        {"12", true},
        {" 12", true},
        {"12 ", false},
        {"12abc", false},
        {"-7", true},
        {"+7", true},
        {"$1F", true},
        {"-$1f", true},
        {"$", false},
        {"-", false},
        {"", false},
        {"   ", false},
        {"+-1", false},
        {"- 1", false},
        {"$-1", false},
        {"0", true},
        {"40000", true},
        {"-40000", true},
        {"99999999999999999999999", true},
        {"$FFFF", true},
        {"$g", false},
        {"1 2", false},
    };
    for (const auto& c : cases) {
        const WorldNumber number = readWorldNumber(c.value);
        EXPECT_EQ(number.valid, c.valid) << c.value;
        // Whatever the checker reads, the game's field gets the same, or 0 for no number.
        const std::int64_t fitted =
            number.valid ? std::clamp<std::int64_t>(number.value, INT16_MIN, INT16_MAX) : 0;
        EXPECT_EQ(fitted, toNumber(c.value)) << c.value;
    }
    EXPECT_EQ(readWorldNumber("40000").value, 40000);
    EXPECT_EQ(readWorldNumber("-$10").value, -16);
}

}  // namespace
}  // namespace vrdol
