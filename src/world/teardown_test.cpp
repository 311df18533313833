// Releasing the world: the progress line, and every record released exactly once.
#include "world/teardown.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_console.h"
#include "test_records.h"
#include "world/lists.h"

namespace vrdol {
namespace {

// The name is set through the reference pushItem returns, after the push. Names only label the
// records for the reader; no expectation in these tests looks at them.
Item& addItem(ItemList& list, const std::string& name) {
    Item& item = pushItem(Item{}, list);
    item.name = keepText(name);
    return item;
}

TEST(FreeWorld, WritesTheLabelADotPerRoomAndOk) {
    const std::string label = "\n{15}Odstranuji herni data";
    // No rooms must show no dot at all, and 130 is more than two full writes of writeDots, which
    // sends 64, 64 and then 2.
    const struct {
        int rooms;
        std::string shown;
    } cases[] = {
        {0, label + "ok"},
        {1, label + ".ok"},
        {3, label + "...ok"},
        {130, label + std::string(130, '.') + "ok"},
    };
    for (const auto& c : cases) {
        // Without an arena freeWorld pops the rooms one by one, with one it hands the list to the
        // arena's leave; the text, the count and the emptied list must be the same both ways.
        for (const bool inArena : {false, true}) {
            WorldArena arena;
            RoomList rooms{RecordAllocator<Room, ArenaLane::ROOMS>(inArena ? &arena : nullptr)};
            for (int i = 0; i < c.rooms; ++i) {
                // The room is built with the list's own allocator, null arena or not, as a loaded
                // room would be.
                rooms.emplace_front(rooms.get_allocator());
            }
            FakeConsole console;
            EXPECT_EQ(freeWorld(console, rooms).rooms, static_cast<std::size_t>(c.rooms));
            EXPECT_EQ(console.transcript, c.shown) << c.rooms << " rooms, arena: " << inArena;
            EXPECT_TRUE(rooms.empty());
        }
    }
}

TEST(FreeWorld, ReleasesEveryRecordOnceTheHerosItemsByFreeHeroItems) {
    RoomList rooms;
    Hero hero;
    {
        // The block ends the life of these references before the records they name are released.
        Room& hall = pushRoom(Room{}, rooms);
        addItem(hall.items, "lampa");
        addItem(hall.items, "dropped loot");
        Creature& goblin = pushCreature(Creature{}, hall.creatures);
        addItem(goblin.loot, "mec");
        addItem(goblin.loot, "stit");
        pushCreature(Creature{}, hall.creatures);
        pushRoom(Room{}, rooms);  // empty: it still counts
        Room& cellar = pushRoom(Room{}, rooms);
        addItem(pushCreature(Creature{}, cellar.creatures).loot, "klic");
        hero.room = &hall;
        addItem(hero.inventory, "chleb");
        addItem(hero.inventory, "lahev");
        addItem(hero.slots[SLOT_RIGHT_HAND], "hul");
        addItem(hero.slots[SLOT_BODY], "plast");
    }
    // Three rooms, three creatures and nine items: two in the hall, two on the goblin, one in the
    // cellar's creature, two in the inventory and two in slots.
    ASSERT_EQ(countRecords(rooms, hero), (RecordCounts{3, 3, 9}));

    FakeConsole console;
    EXPECT_EQ(freeHeroItems(hero), 4u);
    EXPECT_EQ(console.transcript, "");
    // Only the hero's four items are gone; the five in rooms and loot wait for freeWorld.
    EXPECT_EQ(countRecords(rooms, hero), (RecordCounts{3, 3, 5}));
    EXPECT_TRUE(hero.inventory.empty());
    for (const ItemList& slot : hero.slots) {
        EXPECT_TRUE(slot.empty());
    }

    const Released released = freeWorld(console, rooms);
    EXPECT_EQ(console.transcript, "\n{15}Odstranuji herni data...ok");
    EXPECT_EQ(released.rooms, 3u);
    EXPECT_EQ(released.creatures, 3u);
    EXPECT_EQ(countRecords(rooms, hero), RecordCounts{});
}

// A loaded world's records are left to its arena; records made by hand and put among them
// still own heap memory, which the teardown gives back (LeakSanitizer sees any left behind).
TEST(FreeWorld, ReleasesTheHeapRecordsAmongAnArenasOnes) {
    // Declared before the room list so that it is destroyed after it.
    WorldArena arena;
    RoomList rooms{RecordAllocator<Room, ArenaLane::ROOMS>(&arena)};
    // Built with the arena's allocator, so the lists inside count as the arena's in
    // releaseOutside, unlike those of a plain Room{}.
    Room& loaded = rooms.emplace_front(rooms.get_allocator());
    addItem(loaded.items, "lampa");
    loaded.doors.push_back(Door{});
    Creature& loadedCreature = loaded.creatures.emplace_front(loaded.creatures.get_allocator());
    addItem(loadedCreature.loot, "mec");
    // This creature sits in an arena list but was made without the arena, so releaseOutside has to
    // test each creature's loot by itself and not judge it by the list around it.
    addItem(pushCreature(Creature{}, loaded.creatures).loot, "klic");  // its loot: the heap's
    Room& byHand = pushRoom(Room{}, rooms);  // its lists and doors: the heap's
    addItem(byHand.items, "chleb");
    addItem(pushCreature(Creature{}, byHand.creatures).loot, "stit");
    // These doors are freed by a swap with an empty DoorList, while those of `loaded` are left
    // alone.
    byHand.doors.push_back(Door{});
    // Each of the five items is in a different list, so each way of owning items and loot is met.
    ASSERT_EQ(countRecords(rooms, Hero{}), (RecordCounts{2, 3, 5}));

    FakeConsole console;
    const Released released = freeWorld(console, rooms);
    EXPECT_EQ(released.rooms, 2u);
    EXPECT_EQ(released.creatures, 3u);
    EXPECT_TRUE(rooms.empty());
    EXPECT_EQ(console.transcript, "\n{15}Odstranuji herni data..ok");
}

// A destructor that recursed once per record would overflow the stack on lists this long.
TEST(FreeWorld, LongListsAreReleasedWithoutRecursion) {
    constexpr int kLength = 300000;
    RoomList rooms;
    Hero hero;
    Room& room = pushRoom(Room{}, rooms);
    Creature& creature = pushCreature(Creature{}, room.creatures);
    // `room` and `creature` are used throughout while rooms are pushed, which relies on records
    // staying where they are as the list grows.
    for (int i = 0; i < kLength; ++i) {
        pushItem(Item{}, room.items);
        pushItem(Item{}, creature.loot);
        pushItem(Item{}, hero.inventory);
        pushRoom(Room{}, rooms);
    }
    FakeConsole console;
    EXPECT_EQ(freeHeroItems(hero), static_cast<std::size_t>(kLength));
    const Released released = freeWorld(console, rooms);
    // The extra one is the room made before the loop, which holds the long item list and the
    // creature.
    EXPECT_EQ(released.rooms, kLength + 1u);
    EXPECT_EQ(released.creatures, 1u);
    EXPECT_TRUE(rooms.empty());
    // Only lengths are compared, so it does not matter that {15} stands elsewhere in this string
    // than in the transcript. The dots add kLength + 1, one for each room.
    EXPECT_EQ(console.transcript.size(),
              std::string("\nOdstranuji herni dataok{15}").size() + kLength + 1);
}

}  // namespace
}  // namespace vrdol
