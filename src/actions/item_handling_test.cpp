/*
 * Runs the take, equip, use and drop commands on a small real game and compares the console
 * transcript, the places of the items and the hero's statistics with what the rules give. One
 * table pairs placement classes with the line each command prints, and the tests read from that
 * line whether anything should have moved. Refused commands are checked with a text snapshot taken
 * before and after. Tests that need setup commands empty the transcript before the command under
 * test, so its output is compared alone.
 */
#include "actions/item_handling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fake_console.h"
#include "test_records.h"
#include "world/lists.h"

namespace vrdol {
namespace {

// The number in braces is the fake console's colour marker: 9 opens a success line, 4 an error
// line.
const std::string kTaken = "{9}Dal sis predmet do inventare\n";
const std::string kNotHere = "{4}Neni to predmet, nebo zde neni\n";
const std::string kNotTakeable = "{4}Tento predmet nemuzes sebrat\n";
const std::string kNotFound = "{4}Tento predmet nemuzu najit\n";
const std::string kEquipped = "{9}vzal si predmet\n";
const std::string kWrongPlace = "{4}Tento predmet sem nepatri\n";
const std::string kNotWearable = "{4}Tento predmet neumuzes dat do ruky nebo na sebe obleci\n";
const std::string kDrunk = "{9}Vypil jsi lahvicku\n";
const std::string kNotUsable = "{4}Tento predmet nemuzes pouzit\n";
const std::string kNothingToDrop = "{4}Tuhle vec jsem u tebe nenasel a proto ji nemuzes zahodit\n";

// One room with the hero in it, and a game in progress.
struct World {
    FakeConsole console;
    // Must stay below `console`: members are built in declaration order, and the game is
    // constructed from the console.
    Game game{console};
    Room* room = nullptr;

    World() {
        Room start;
        start.name = "Sklep";
        // Keeps the address of the record in the list, not of `start`, which is moved from and
        // dies with the constructor.
        room = &pushRoom(std::move(start), game.roomList);
        // takeItem and dropItem assert that the hero has a room, and snapshot() reads its items.
        game.hero.room = room;
        game.hero.name = "Bohous";
        game.hero.live = 20;
        // Current life starts at its maximum, so a test that wants to see healing must lower it
        // first.
        game.hero.curLive = 20;
        game.gameRunning = true;
    }

    Hero& hero() { return game.hero; }

    // The transcript so far; the next output starts a fresh one with its own colour marker.
    std::string takeTranscript() {
        std::string text = console.transcript;
        console.transcript.clear();
        console.color.reset();
        return text;
    }
};

// Where every item is and what the hero's statistics are, to show that nothing changed.
std::string snapshot(const Game& game) {
    const Hero& hero = game.hero;
    // Lists are compared by item names in order. An item's own fields and the slots' recorded
    // bonuses are not part of the text, so a change there shows only through the hero's
    // statistics.
    return "room=" + itemNames(hero.room->items) + " inv=" + itemNames(hero.inventory) +
           " s0=" + itemNames(hero.slots[0]) + " s1=" + itemNames(hero.slots[1]) +
           " s2=" + itemNames(hero.slots[2]) + " str=" + std::to_string(hero.str) +
           " con=" + std::to_string(hero.con) + " def=" + std::to_string(hero.def) +
           " attack=" + std::to_string(hero.attack) + " live=" + std::to_string(hero.live) +
           " curLive=" + std::to_string(hero.curLive) +
           " running=" + std::to_string(game.gameRunning);
}

// Each string is the whole transcript expected from one command on an item of class `put`.
struct PlacementCase {
    Put put;
    std::string take;
    std::string hand;  // either hand slot
    std::string body;
    std::string use;
};

// FIXED and CARRY items give the wrong-place line for the body, not the not-wearable one, because
// equipItem checks the slot before the class. The raw values 5 and 255 match none of the classes
// the commands test for, so their rows equal the HAND row.
const PlacementCase kPlacementCases[] = {
    {Put::FIXED, kNotTakeable, kNotWearable, kWrongPlace, kNotUsable},
    {Put::CARRY, kTaken, kNotWearable, kWrongPlace, kNotUsable},
    {Put::HAND, kTaken, kEquipped, kWrongPlace, kNotUsable},
    {Put::BODY, kTaken, kWrongPlace, kEquipped, kNotUsable},
    {Put::DRINK, kTaken, kEquipped, kWrongPlace, kDrunk},
    {Put{5}, kTaken, kEquipped, kWrongPlace, kNotUsable},
    {Put{255}, kTaken, kEquipped, kWrongPlace, kNotUsable},
};

TEST(ItemHandling, TakeFollowsThePlacementClass) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(testing::Message() << "put " << static_cast<int>(c.put));
        World world;
        // Stored as "Vec" but asked for as "vec", so the lookup has to ignore case.
        pushItem(makeItem("Vec", c.put), world.room->items);
        takeItem(world.game, "vec");
        EXPECT_EQ(world.takeTranscript(), c.take);
        const bool taken = c.take == kTaken;
        EXPECT_EQ(itemNames(world.hero().inventory), taken ? "Vec;" : "");
        EXPECT_EQ(itemNames(world.room->items), taken ? "" : "Vec;");
        EXPECT_TRUE(world.game.gameRunning);
    }
}

TEST(ItemHandling, EquipFollowsThePlacementClassInEachSlot) {
    const struct {
        Slot slot;
        // A pointer to member picks the table column, which lets both hands share `hand`.
        std::string PlacementCase::*line;
    } slots[] = {{SLOT_RIGHT_HAND, &PlacementCase::hand},
                 {SLOT_LEFT_HAND, &PlacementCase::hand},
                 {SLOT_BODY, &PlacementCase::body}};
    for (const PlacementCase& c : kPlacementCases) {
        for (const auto& s : slots) {
            SCOPED_TRACE(testing::Message()
                         << "put " << static_cast<int>(c.put) << " slot " << int{s.slot});
            World world;
            Item item = makeItem("Vec", c.put);
            // Gives equipping a visible effect: strength goes from 0 to 3, and a refusal that
            // still added the bonus would alter the snapshot.
            item.str = 3;
            pushItem(std::move(item), world.hero().inventory);
            const std::string before = snapshot(world.game);
            equipItem(world.game, "VEC", world.hero().inventory, s.slot);
            const std::string& expected = c.*(s.line);
            EXPECT_EQ(world.takeTranscript(), expected);
            if (expected == kEquipped) {
                EXPECT_EQ(itemNames(world.hero().slots[s.slot]), "Vec;");
                EXPECT_TRUE(world.hero().inventory.empty());
                EXPECT_EQ(world.hero().str, 3);
            } else {
                EXPECT_EQ(snapshot(world.game), before);
            }
        }
    }
}

TEST(ItemHandling, UseDrinksOnlyPotions) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(testing::Message() << "put " << static_cast<int>(c.put));
        World world;
        Item item = makeItem("Vec", c.put);
        item.con = 2;
        pushItem(std::move(item), world.hero().inventory);
        // An empty inventory alone would also fit a potion moved elsewhere; the total falling by
        // one shows that the item is gone from the whole game.
        const long itemsBefore = countRecords(world.game.roomList, world.game.hero).items;
        const std::string before = snapshot(world.game);
        useItem(world.game, "vec", world.hero().inventory);
        EXPECT_EQ(world.takeTranscript(), c.use);
        if (c.use == kDrunk) {
            EXPECT_TRUE(world.hero().inventory.empty());
            EXPECT_EQ(countRecords(world.game.roomList, world.game.hero).items, itemsBefore - 1);
            // The bonus outlives the potion, since useItem keeps no record by which it could be
            // taken off.
            EXPECT_EQ(world.hero().con, 2);
        } else {
            EXPECT_EQ(snapshot(world.game), before);
        }
    }
}

// Items where a command does not look for them are not found, and nothing changes.
TEST(ItemHandling, NamesNotInTheSearchedPlaceAreRefused) {
    // The setup leaves the sword in the room, the shield in the right hand, the potion in the left
    // and the inventory empty.
    World world;
    pushItem(makeItem("Mec", Put::HAND), world.room->items);
    Item shield = makeItem("Stit", Put::HAND);
    shield.def = 4;
    pushItem(std::move(shield), world.hero().inventory);
    equipItem(world.game, "Stit", world.hero().inventory, SLOT_RIGHT_HAND);
    pushItem(makeItem("Lektvar", Put::DRINK), world.hero().inventory);
    equipItem(world.game, "Lektvar", world.hero().inventory, SLOT_LEFT_HAND);
    world.takeTranscript();

    struct Case {
        const char* what;
        void (*act)(Game&);
        std::string line;
    };
    const Case cases[] = {
        {"take a held item", [](Game& g) { takeItem(g, "Stit"); }, kNotHere},
        {"take by part of a name", [](Game& g) { takeItem(g, "Me"); }, kNotHere},
        {"take with a trailing space", [](Game& g) { takeItem(g, "Mec "); }, kNotHere},
        {"take the empty name", [](Game& g) { takeItem(g, ""); }, kNotHere},
        {"equip an item lying in the room",
         [](Game& g) { equipItem(g, "Mec", g.hero.inventory, SLOT_RIGHT_HAND); }, kNotFound},
        {"equip an item already held",
         [](Game& g) { equipItem(g, "Stit", g.hero.inventory, SLOT_LEFT_HAND); }, kNotFound},
        {"drink a potion held in a hand", [](Game& g) { useItem(g, "Lektvar", g.hero.inventory); },
         kNotFound},
        {"drop an item lying in the room", [](Game& g) { dropItem(g, "Mec"); }, kNothingToDrop},
    };
    // The cases share one world, which works because each must leave it as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = snapshot(world.game);
        c.act(world.game);
        EXPECT_EQ(world.takeTranscript(), c.line);
        EXPECT_EQ(snapshot(world.game), before);
    }
}

TEST(ItemHandling, EquipIntoAnOccupiedSlotPutsTheOldItemBack) {
    World world;
    Hero& hero = world.hero();
    // Leaves room under the maximum of 20 for the old sword's healing: 10 + 5 = 15.
    hero.curLive = 10;
    Item oldSword = makeItem("Stary mec", Put::HAND);
    oldSword.str = 3;
    oldSword.curLive = 5;
    pushItem(std::move(oldSword), hero.inventory);
    equipItem(world.game, "stary mec", hero.inventory, SLOT_RIGHT_HAND);
    // Without this the final check of 15 would not show that healing was received and then kept.
    ASSERT_EQ(hero.curLive, 15);
    Item newSword = makeItem("Novy mec", Put::HAND);
    newSword.str = 1;
    newSword.attack = 2;
    pushItem(std::move(newSword), hero.inventory);
    pushItem(makeItem("Lano", Put::CARRY), hero.inventory);
    world.takeTranscript();

    equipItem(world.game, "novy mec", hero.inventory, SLOT_RIGHT_HAND);

    EXPECT_EQ(world.takeTranscript(), kEquipped);
    EXPECT_EQ(itemNames(hero.slots[SLOT_RIGHT_HAND]), "Novy mec;");
    // The inventory was Lano, Novy mec. The old sword goes to the front first, then the new one
    // leaves from the back.
    EXPECT_EQ(itemNames(hero.inventory), "Stary mec;Lano;");
    // The old sword's 3 came off before the new one's 1 went on: 3 - 3 + 1.
    EXPECT_EQ(hero.str, 1);
    EXPECT_EQ(hero.attack, 2);
    EXPECT_EQ(hero.curLive, 15);  // the old sword's healing stays
}

TEST(ItemHandling, DropPrefersTheInventoryThenTheSlotsInOrder) {
    World world;
    Hero& hero = world.hero();
    // The two swords differ only in the case of their names, so one query matches both and the
    // printed name tells which was dropped.
    Item worn = makeItem("MEC", Put::HAND);
    worn.str = 2;
    pushItem(std::move(worn), hero.inventory);
    equipItem(world.game, "mec", hero.inventory, SLOT_RIGHT_HAND);
    Item carried = makeItem("Mec", Put::HAND);
    carried.str = 5;
    pushItem(std::move(carried), hero.inventory);
    pushItem(makeItem("Kamen", Put::CARRY), world.room->items);
    world.takeTranscript();

    dropItem(world.game, "mec");
    EXPECT_EQ(world.takeTranscript(), "{9}Zahodi jsi Mec\n");
    EXPECT_EQ(itemNames(world.room->items), "Mec;Kamen;");
    EXPECT_EQ(itemNames(hero.slots[SLOT_RIGHT_HAND]), "MEC;");
    // A carried item gave no bonus, so dropping it takes none off; its 5 must not appear here.
    EXPECT_EQ(hero.str, 2);

    dropItem(world.game, "mec");
    EXPECT_EQ(world.takeTranscript(), "{9}Zahodi jsi MEC\n");
    EXPECT_EQ(itemNames(world.room->items), "MEC;Mec;Kamen;");
    EXPECT_TRUE(hero.slots[SLOT_RIGHT_HAND].empty());
    // Dropping from a slot goes through unequipSlot, which takes the worn sword's 2 off again.
    EXPECT_EQ(hero.str, 0);

    // The left hand is looked at before the body.
    pushItem(makeItem("Prsten", Put::HAND), hero.slots[SLOT_BODY]);
    // Pushing straight into the slots bypasses equipItem, which would refuse a HAND item for the
    // body.
    pushItem(makeItem("prsten", Put::HAND), hero.slots[SLOT_LEFT_HAND]);
    dropItem(world.game, "PRSTEN");
    EXPECT_EQ(world.takeTranscript(), "{9}Zahodi jsi prsten\n");
    EXPECT_TRUE(hero.slots[SLOT_LEFT_HAND].empty());
    EXPECT_EQ(itemNames(hero.slots[SLOT_BODY]), "Prsten;");
}

TEST(ItemHandling, APotionCanKill) {
    struct Case {
        const char* what;
        int potionLive, potionCurLive;
        int expectedLive, expectedCurLive;
    };
    // From 20 of 20, poison gives 20 - 25 = -5 with the maximum untouched. The second potion
    // lowers the maximum to 20 - 30 = -10, and the cap then pulls current life down to it.
    const Case cases[] = {
        {"poison", 0, -25, 20, -5},
        {"a lower maximum", -30, 0, -10, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        Item potion = makeItem("Jed", Put::DRINK);
        potion.live = static_cast<std::int16_t>(c.potionLive);
        potion.curLive = static_cast<std::int16_t>(c.potionCurLive);
        pushItem(std::move(potion), world.hero().inventory);
        useItem(world.game, "jed", world.hero().inventory);
        EXPECT_EQ(world.takeTranscript(), kDrunk);
        EXPECT_EQ(world.hero().live, c.expectedLive);
        EXPECT_EQ(world.hero().curLive, c.expectedCurLive);
        EXPECT_TRUE(world.hero().inventory.empty());
    }
}

TEST(ItemHandling, TakingTheGoalItemEndsTheGame) {
    World world;
    Item cup = makeItem("Kalich", Put::CARRY);
    cup.isEnd = true;
    cup.desc = "Zlaty kalich sviti.";
    pushItem(std::move(cup), world.room->items);
    takeItem(world.game, "KALICH");
    // The description follows an empty line and comes after the ordinary success line, in the
    // value colour.
    EXPECT_EQ(world.takeTranscript(), kTaken + "\n{14}Zlaty kalich sviti.\n");
    EXPECT_FALSE(world.game.gameRunning);
    // The goal item is moved before the game stops, so it still ends up carried.
    EXPECT_EQ(itemNames(world.hero().inventory), "Kalich;");
}

TEST(ItemHandling, TheFirstOfSameNamedItemsIsUsed) {
    World world;
    Item first = makeItem("lektvar", Put::DRINK);
    first.str = 1;
    Item second = makeItem("Lektvar", Put::DRINK);
    second.str = 10;
    // Pushing puts an item at the front, so the room reads lektvar, Lektvar although the latter
    // went in first.
    pushItem(std::move(second), world.room->items);
    pushItem(std::move(first), world.room->items);

    takeItem(world.game, "LEKTVAR");
    takeItem(world.game, "LEKTVAR");
    // Each take pushes at the front, so the inventory is the room's order reversed.
    EXPECT_EQ(itemNames(world.hero().inventory), "Lektvar;lektvar;");
    useItem(world.game, "lektvar", world.hero().inventory);
    // Position decides, not spelling: the query is written exactly like the second item, yet the
    // front one, worth 10, is drunk.
    EXPECT_EQ(world.hero().str, 10);
    EXPECT_EQ(itemNames(world.hero().inventory), "lektvar;");
}

}  // namespace
}  // namespace vrdol
