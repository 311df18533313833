// The checker's flat tables, with more records than a small test world has: places found again
// across runs of addresses, rooms marked past the set's growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checker/load_check.h"
#include "checker/room_set.h"

namespace vrdol {
namespace {

TEST(CheckerTables, PlacesAreFoundAcrossRunsOfAddresses) {
    std::vector<Item> items(300);
    // Three runs of rising addresses, the last run overlapping the first, as blocks of an
    // arena may lie anywhere in memory; then one record added again.
    std::vector<std::size_t> order;
    for (std::size_t i = 200; i < 300; ++i) {
        order.push_back(i);
    }
    for (std::size_t i = 0; i < 100; i += 2) {
        order.push_back(i);
    }
    for (std::size_t i = 1; i < 200; i += 2) {
        order.push_back(i);
    }
    for (std::size_t i = 100; i < 200; i += 2) {
        order.push_back(i);
    }
    PlaceIndex<Item, std::size_t> places;
    for (const std::size_t i : order) {
        places.add(&items[i], i * 10);
    }
    places.add(&items[150], 7);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t* place = places.find(&items[i]);
        ASSERT_NE(place, nullptr) << i;
        EXPECT_EQ(*place, i == 150 ? 7 : i * 10) << i;
    }
    const Item stranger;
    EXPECT_EQ(places.find(&stranger), nullptr);
}

TEST(CheckerTables, PlacesAreFoundPastManyChunksOfThem) {
    // A huge world's places, the last run starting in the middle of a chunk.
    std::vector<Item> items(20000);
    PlaceIndex<Item, std::size_t> places;
    for (std::size_t i = 5000; i < items.size(); ++i) {
        places.add(&items[i], i);
    }
    for (std::size_t i = 0; i < 5000; ++i) {
        places.add(&items[i], i);
    }
    ASSERT_EQ(places.size(), items.size());
    EXPECT_EQ(places[0].record, &items[5000]);
    EXPECT_EQ(places[items.size() - 1].record, &items[4999]);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t* place = places.find(&items[i]);
        ASSERT_NE(place, nullptr) << i;
        EXPECT_EQ(*place, i) << i;
    }
}

TEST(CheckerTables, RoomsKeepTheirMarksAsTheSetGrows) {
    std::vector<Room> rooms(1000);
    RoomSet set;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        set.mark(&rooms[i], i % 3 == 0 ? ROOM_REACHED : ROOM_ENTERED_BY_DOOR);
    }
    EXPECT_EQ(set.mark(&rooms[3], ROOM_ENTERED_BY_DOOR), ROOM_REACHED);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(set.has(&rooms[i], ROOM_REACHED), i % 3 == 0) << i;
        EXPECT_EQ(set.has(&rooms[i], ROOM_ENTERED_BY_DOOR), i % 3 != 0 || i == 3) << i;
    }
    EXPECT_TRUE(set.has(&rooms[3], ROOM_REACHED | ROOM_ENTERED_BY_DOOR));
    EXPECT_EQ(set.marks(&rooms[3]), ROOM_REACHED | ROOM_ENTERED_BY_DOOR);
    EXPECT_EQ(set.marks(&rooms[4]), ROOM_ENTERED_BY_DOOR);
    const Room stranger;
    EXPECT_FALSE(set.has(&stranger, 0));
    EXPECT_EQ(set.marks(&stranger), 0);
}

}  // namespace
}  // namespace vrdol
