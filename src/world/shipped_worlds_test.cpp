// The worlds shipped in data/: they load cleanly and hold together as games.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "text/text.h"
#include "world/loader.h"

namespace vrdol {
namespace {

// The ranges are spelled out so that the answer does not hang on the locale or on whether char is
// signed: a space, a hyphen or a byte of an accented UTF-8 letter fails, and so does an empty
// name, which all_of alone would pass.
bool typeable(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// A test first calls load, which fills `game`, and then runs the checks, which only read it. The
// framework builds a new fixture for each test, so no world carries over from one test to another.
class ShippedWorld : public ::testing::Test {
  protected:
    // The ASSERT macros return from the function they stand in, so this one has to return void,
    // and a failure here ends load but not the test that called it.
    void load(const std::string& path) {
        DataFile file;
        ASSERT_TRUE(openDataFile(file, path)) << path;
        std::size_t unknown = 0;
        LoadOptions options;
        // The observer counts into a local by reference, so it must not be called once load has
        // returned.
        options.observer = [&unknown](const LoadNote& note) {
            unknown += note.event == LoadEvent::UNKNOWN_ELEMENT ? 1 : 0;
        };
        const LoadResult result = loadWorld(file, game.arena, game.roomList, game.hero, options);
        ASSERT_TRUE(result.hasStart) << path;
        EXPECT_EQ(unknown, 0u) << path;
        EXPECT_FALSE(result.malformed) << path;
    }

    // Every room has a description, every door names a room exactly and has a door back,
    // every name a player types is plain ASCII, and the goal can be reached from the start.
    void expectAWholeWorld() {
        // Items are gathered from rooms, loot and the inventory before they are checked, because
        // their names must differ across the whole world and not just within one list. The
        // pointers hold only while those lists stay unchanged.
        std::vector<const Item*> items;
        std::set<std::string> names;
        bool goal = false;
        for (const Room& room : game.roomList) {
            EXPECT_TRUE(typeable(room.name)) << room.name;
            // insert gives false in `second` when the set already holds the text, so names clash
            // as soon as upcaseText makes them equal.
            EXPECT_TRUE(names.insert(upcaseText(room.name)).second) << "two rooms " << room.name;
            EXPECT_FALSE(room.desc.empty()) << room.name;
            EXPECT_FALSE(room.doors.empty()) << room.name;
            for (const Door& door : room.doors) {
                // Compared without upcaseText, so a door spelled in another case than its room
                // fails.
                EXPECT_EQ(door.target->name, door.name) << room.name << " -> " << door.name;
                const auto& back = door.target->doors;
                // Rooms are told apart by address here, not by name. A door that leads back into
                // its own room counts as its own way back.
                EXPECT_TRUE(std::any_of(back.begin(), back.end(),
                                        [&](const Door& d) { return d.target == &room; }))
                    << door.name << " has no door back to " << room.name;
            }
            goal = goal || room.isEnd;
            for (const Item& item : room.items) {
                items.push_back(&item);
            }
            for (const Creature& creature : room.creatures) {
                EXPECT_TRUE(typeable(creature.name)) << creature.name;
                EXPECT_FALSE(creature.desc.empty()) << creature.name;
                goal = goal || creature.isEnd;
                for (const Item& item : creature.loot) {
                    items.push_back(&item);
                }
            }
        }
        for (const Item& item : game.hero.inventory) {
            items.push_back(&item);
        }
        std::set<std::string> itemNames;
        for (const Item* item : items) {
            EXPECT_TRUE(typeable(item->name)) << item->name;
            EXPECT_TRUE(itemNames.insert(upcaseText(item->name)).second) << item->name;
            EXPECT_FALSE(item->desc.empty()) << item->name;
            goal = goal || item->isEnd;
        }
        // The first check asks only that an end mark stands somewhere, the second that doors lead
        // to one.
        EXPECT_TRUE(goal);
        EXPECT_TRUE(goalReachable());
    }

    // Walks the doors from the hero's room, taking the newest open room first. A room goes into
    // `seen` when it is pushed, not when it is visited, so it is opened at most once and the walk
    // ends although doors lead both ways.
    bool goalReachable() const {
        std::set<const Room*> seen{game.hero.room};
        std::vector<const Room*> open{game.hero.room};
        while (!open.empty()) {
            const Room* room = open.back();
            open.pop_back();
            bool holdsGoal = room->isEnd;
            for (const Item& item : room->items) {
                holdsGoal = holdsGoal || item.isEnd;
            }
            for (const Creature& creature : room->creatures) {
                holdsGoal = holdsGoal || creature.isEnd;
            }
            if (holdsGoal) {
                return true;
            }
            for (const Door& door : room->doors) {
                if (seen.insert(door.target).second) {
                    open.push_back(door.target);
                }
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, so the arena, declared first, outlives the room list
    // and the hero that were loaded with it.
    struct {
        WorldArena arena;
        RoomList roomList;
        Hero hero;
    } game;
};

TEST_F(ShippedWorld, TheNewGameWorld) {
    load("data/data.xml");
    expectAWholeWorld();
    EXPECT_GE(std::distance(game.roomList.begin(), game.roomList.end()), 10);

    // A set, so repeats fall together and the comparison below asks two things at once: each
    // listed kind occurs at least once, and no other kind occurs.
    std::set<Put> placements;
    bool attacksFirst = false;
    bool carriesLoot = false;
    for (const Room& room : game.roomList) {
        for (const Item& item : room.items) {
            placements.insert(item.put);
        }
        for (const Creature& creature : room.creatures) {
            attacksFirst = attacksFirst || creature.agr > 0;
            carriesLoot = carriesLoot || !creature.loot.empty();
            for (const Item& item : creature.loot) {
                placements.insert(item.put);
            }
        }
    }
    EXPECT_EQ(placements,
              (std::set<Put>{Put::FIXED, Put::CARRY, Put::HAND, Put::BODY, Put::DRINK}));
    EXPECT_TRUE(attacksFirst);
    EXPECT_TRUE(carriesLoot);
    EXPECT_GT(game.hero.live, 0);
    EXPECT_GT(game.hero.attack, 0);
    EXPECT_GT(game.hero.def, 0);
    EXPECT_TRUE(game.hero.inventory.empty());
}

TEST_F(ShippedWorld, TheGameInProgress) {
    load("data/data.xml");
    // Copied into a string of its own, since the next load is given the same hero and room list
    // and the name could change under a mere view.
    const std::string newGameStart(game.hero.room->name);
    load("data/rozehrana.xml");
    expectAWholeWorld();
    EXPECT_NE(game.hero.room->name, newGameStart);
    EXPECT_GT(game.hero.curLive, 0);
    // Together with the line above this wants a hero who is hurt but alive: a save with curLive
    // equal to live would fail.
    EXPECT_LT(game.hero.curLive, game.hero.live);
    EXPECT_GT(game.hero.exp, 0);
    EXPECT_FALSE(game.hero.inventory.empty());
}

}  // namespace
}  // namespace vrdol
