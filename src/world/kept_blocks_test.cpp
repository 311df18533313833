// The large blocks of a released world serve the next one: the best fitting first, within the
// bound, and never the blocks of a world still held.
#include "world/kept_blocks.h"

#include <gtest/gtest.h>

#include <cstring>

#include "world/arena.h"

namespace vrdol {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;

TEST(KeptBlocks, TheNextWorldGetsTheLargeBlocksOfTheLastOneReleased) {
    dropKeptWorldBlocks();
    void* first = nullptr;
    {
        WorldArena arena;
        first = arena.allocate(3 * kMiB, 8);
        arena.allocate(100, 8, ArenaLane::ROOMS);  // a small block: the heap's, never kept
        EXPECT_EQ(keptWorldBytes(), 0u) << "nothing is kept while its world is held";
    }  // an arena's end releases it as release() does
    EXPECT_EQ(keptWorldBytes(), 4 * kMiB);

    WorldArena next;
    auto* again = static_cast<unsigned char*>(next.allocate(3 * kMiB, 8, ArenaLane::DOORS));
    EXPECT_EQ(static_cast<void*>(again), first);
    EXPECT_EQ(keptWorldBytes(), 0u);
    std::memset(again, 0x5A, 4 * kMiB);  // all of the block is the lane's (ASan sees an overrun)
    void* more = next.allocate(16, 8, ArenaLane::DOORS);
    EXPECT_EQ(static_cast<unsigned char*>(more), again + 3 * kMiB) << "the lane fills the block";

    next.release();
    EXPECT_EQ(keptWorldBytes(), 4 * kMiB);
    dropKeptWorldBlocks();
    EXPECT_EQ(keptWorldBytes(), 0u);
}

TEST(KeptBlocks, TheSmallestBlockThatHoldsTheRequestIsTaken) {
    dropKeptWorldBlocks();
    LargePages two = takeWorldBlock(2 * kMiB);
    LargePages eight = takeWorldBlock(8 * kMiB);
    LargePages four = takeWorldBlock(4 * kMiB);
    const std::byte* const fourAt = four.get();
    const std::byte* const eightAt = eight.get();
    keepWorldBlock(std::move(two));
    keepWorldBlock(std::move(eight));
    keepWorldBlock(std::move(four));
    EXPECT_EQ(keptWorldBytes(), 14 * kMiB);

    const LargePages forThree = takeWorldBlock(wholeLargePages(3 * kMiB));
    EXPECT_EQ(forThree.get(), fourAt);
    EXPECT_EQ(forThree.get_deleter().bytes, 4 * kMiB);
    const LargePages forFour = takeWorldBlock(4 * kMiB);
    EXPECT_EQ(forFour.get(), eightAt);
    const LargePages forSixteen = takeWorldBlock(16 * kMiB);  // none is large enough: a new one
    EXPECT_EQ(forSixteen.get_deleter().bytes, 16 * kMiB);
    EXPECT_EQ(keptWorldBytes(), 2 * kMiB);
    dropKeptWorldBlocks();
}

TEST(KeptBlocks, ABlockBeyondTheBoundIsGivenBackAtOnce) {
    dropKeptWorldBlocks();
    LargePages half = takeWorldBlock(kKeptWorldBytes / 2);
    LargePages nearlyHalf = takeWorldBlock(kKeptWorldBytes / 2 - 2 * kLargePage);
    LargePages over = takeWorldBlock(4 * kLargePage);
    LargePages exact = takeWorldBlock(2 * kLargePage);
    keepWorldBlock(std::move(half));
    keepWorldBlock(std::move(nearlyHalf));
    keepWorldBlock(std::move(over));  // would go over the bound
    EXPECT_EQ(keptWorldBytes(), kKeptWorldBytes - 2 * kLargePage);
    keepWorldBlock(std::move(exact));  // fills it exactly
    EXPECT_EQ(keptWorldBytes(), kKeptWorldBytes);
    EXPECT_NE(takeWorldBlock(4 * kLargePage).get_deleter().bytes, 4 * kLargePage)
        << "the block over the bound was not kept";
    dropKeptWorldBlocks();
    EXPECT_EQ(keptWorldBytes(), 0u);
}

#if defined(__SANITIZE_ADDRESS__)
#define VRDOL_TEST_POISONED_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRDOL_TEST_POISONED_BLOCKS 1
#endif
#endif

#if defined(VRDOL_TEST_POISONED_BLOCKS)
// A record read once its world is released is caught, though its block stays mapped.
TEST(KeptBlocksDeathTest, AReleasedWorldsRecordCannotBeReadWhileItsBlockIsKept) {
    dropKeptWorldBlocks();
    WorldArena arena;
    auto* record = static_cast<volatile unsigned char*>(arena.allocate(3 * kMiB, 8));
    record[0] = 1;
    arena.release();
    EXPECT_DEATH(record[0] = 2, "use-after-poison");
    dropKeptWorldBlocks();
}
#endif

}  // namespace
}  // namespace vrdol
