// The world's arena: aligned room from the lane asked for, each lane in order of its own.
#include "world/arena.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vrdol {
namespace {

// As numbers, addresses in unrelated blocks can be ordered and subtracted, which plain pointers do
// not promise.
std::uintptr_t address(const void* at) {
    return reinterpret_cast<std::uintptr_t>(at);
}

TEST(WorldArena, EachLaneKeepsItsRecordsOneAfterAnotherWhateverComesBetween) {
    WorldArena arena;
    void* firstRoom = arena.allocate(104, 8, ArenaLane::ROOMS);
    void* item = arena.allocate(56, 8, ArenaLane::RECORDS);
    void* doors = arena.allocate(96, 8, ArenaLane::DOORS);
    void* secondRoom = arena.allocate(104, 8, ArenaLane::ROOMS);
    void* nextItem = arena.allocate(3, 1, ArenaLane::RECORDS);
    // The lane stands 59 bytes past `item` (56 + 3). If `item` is itself aligned to 16, 5 bytes of
    // padding bring this record to offset 64.
    void* alignedItem = arena.allocate(16, 16, ArenaLane::RECORDS);

    EXPECT_EQ(address(secondRoom), address(firstRoom) + 104);
    EXPECT_EQ(address(nextItem), address(item) + 56);
    EXPECT_EQ(address(alignedItem) % 16, 0U);
    EXPECT_GE(address(alignedItem), address(nextItem) + 3);
    EXPECT_NE(address(doors), address(item) + 56) << "the doors have a lane of their own";
    EXPECT_FALSE(arena.holdsNothing());
    arena.release();
    EXPECT_TRUE(arena.holdsNothing());
}

TEST(WorldArena, ARecordLargerThanABlockGetsABlockOfItsOwn) {
    WorldArena arena;
    // Far over the 16 KiB a lane starts with: startBlock takes the larger of its usual size and
    // the request plus room for alignment.
    constexpr std::size_t kHuge = 5 * 1024 * 1024;
    auto* huge = static_cast<unsigned char*>(arena.allocate(kHuge, 8, ArenaLane::DOORS));
    huge[0] = 1;
    huge[kHuge - 1] = 2;  // the whole block is writable (ASan sees any overrun)
    void* after = arena.allocate(8, 8, ArenaLane::DOORS);
    // `after` may follow in the same block or open a new one, so only the absence of overlap is
    // checked.
    EXPECT_TRUE(address(after) < address(huge) || address(after) >= address(huge) + kHuge);
}

}  // namespace
}  // namespace vrdol
