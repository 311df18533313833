// Blocks of large pages: aligned, whole and writable, and given back.
#include "platform/page_advice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace vrdol {
namespace {

// Rounding goes up to the next whole large page: one byte takes a full page, an exact page stays
// as it is, and one byte more takes two.
TEST(LargePages, ABlockIsAlignedAndWritableToItsLastByte) {
    EXPECT_EQ(wholeLargePages(1), kLargePage);
    EXPECT_EQ(wholeLargePages(kLargePage), kLargePage);
    EXPECT_EQ(wholeLargePages(kLargePage + 1), 2 * kLargePage);
    for (const std::size_t bytes : {kLargePage, 3 * kLargePage}) {
        auto* block = static_cast<unsigned char*>(takeLargePages(bytes));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargePage, 0u);
        // Filling the block touches its whole length, so a mapping trimmed too short would fault
        // here.
        std::memset(block, 0xA5, bytes);
        EXPECT_EQ(block[0], 0xA5);
        EXPECT_EQ(block[bytes - 1], 0xA5);
        giveLargePages(block, bytes);
    }
}

}  // namespace
}  // namespace vrdol
