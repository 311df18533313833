/*
 * Checks the generator in two ways: by comparing its raw output for equal and different seeds, and
 * by loading generated worlds with the game's own loader. In the second, the WorldStats returned
 * by the generator are the expected values, compared with the loader's counts, with a walk over
 * the loaded rooms and doors, and with the numbers released at teardown. An error in counting,
 * writing or reading therefore shows up as a mismatch.
 */
#include "world_generator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fake_console.h"
#include "test_records.h"
#include "world/game.h"
#include "world/loader.h"
#include "world/teardown.h"

namespace vrdol::worldgen {
namespace {

// Returns the whole world as a string; the counts are copied out only when the caller passes a
// pointer.
std::string generate(std::uint32_t rooms, std::uint64_t seed, WorldStats* stats = nullptr) {
    std::ostringstream out;
    const WorldStats counted = generateWorld({rooms, seed}, out);
    if (stats != nullptr) {
        *stats = counted;
    }
    return out.str();
}

TEST(WorldGenerator, SameShapeSameBytesAndTheSeedChangesThem) {
    const std::string first = generate(50, 7);
    EXPECT_EQ(first, generate(50, 7));
    EXPECT_NE(first, generate(50, 8));
}

// The game's loader must read a generated world whole: the counts it shows are the
// generator's, every door leads to the room it names (names are unique, so a door that fell
// back to the first room would show), and the hero starts in the first room.
TEST(WorldGenerator, TheGameLoadsEveryRoomDoorAndItem) {
    struct Case {
        std::uint32_t rooms;
        std::uint64_t seed;
    };
    // One room has a door to itself and is both start and goal; with two rooms each has exactly
    // one door, to the other. The larger worlds allow crossroads and repeated room words.
    const Case cases[] = {{1, 3}, {2, 5}, {40, 11}, {400, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        WorldStats stats;
        // generate fills stats while this stream is being built, so stats must not be read before
        // this line.
        std::istringstream in(generate(c.rooms, c.seed, &stats));
        EXPECT_EQ(stats.rooms, c.rooms);
        FakeConsole console;
        Game game(console);
        DataFile file;
        openDataStream(file, in);
        std::size_t unknown = 0;
        LoadOptions options;
        // Holds a reference to unknown, which has to outlive the load. Any element the loader
        // reports as unknown makes the check for zero below fail.
        options.observer = [&unknown](const LoadNote& note) {
            unknown += note.event == LoadEvent::UNKNOWN_ELEMENT ? 1 : 0;
        };
        const LoadResult result = loadWorld(file, game.arena, game.roomList, game.hero, options);
        // A failed ASSERT leaves the whole test, so the remaining cases do not run.
        ASSERT_TRUE(result.hasStart);
        EXPECT_FALSE(result.malformed);
        EXPECT_EQ(result.counts.rooms, stats.rooms);
        EXPECT_EQ(result.counts.creatures, stats.creatures);
        EXPECT_EQ(result.counts.items, stats.items);
        EXPECT_EQ(result.counts.descriptions, stats.descriptions);
        EXPECT_EQ(unknown, 0u);
        EXPECT_EQ(countRecords(game.roomList, game.hero).items, static_cast<long>(stats.items));

        std::uint64_t doors = 0;
        std::uint64_t goals = 0;
        for (const Room& room : game.roomList) {
            for (const Door& door : room.doors) {
                // Stops the test before the next line would dereference a null target.
                ASSERT_NE(door.target, nullptr);
                EXPECT_EQ(door.target->name, door.name);
                ++doors;
            }
            goals += room.isEnd ? 1 : 0;
        }
        EXPECT_EQ(doors, stats.doors);
        EXPECT_EQ(goals, 1u);
        ASSERT_NE(game.hero.room, nullptr);
        EXPECT_EQ(game.hero.room->name, roomName(0));

        // Teardown comes last because the checks above still read the rooms and the hero.
        freeHeroItems(game.hero);
        const Released released = freeWorld(console, game.roomList);
        EXPECT_EQ(released.creatures, stats.creatures);
        EXPECT_EQ(released.rooms, stats.rooms);
    }
}

}  // namespace
}  // namespace vrdol::worldgen
