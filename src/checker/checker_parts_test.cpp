// The checker's own readings of the world file, held against the game's: numbers, which
// attributes each element uses, and whether a fight can end.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "checker/checks.h"
#include "world/attributes.h"
#include "world/lists.h"
#include "world/loader.h"
#include "world/room_index.h"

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

// A record's fields as text, to see whether an attribute changed any of them.
template <class... Fields>
std::string joined(const Fields&... fields) {
    std::ostringstream out;
    ((out << fields << '|'), ...);
    return out.str();
}

std::string fieldsOf(const Room& r) {
    std::string doors;
    for (const Door& door : r.doors) {
        doors += door.name;
        doors += ',';
    }
    return joined(r.name, r.desc, r.isEnd, doors);
}

std::string fieldsOf(const Creature& c) {
    return joined(c.name, c.desc, c.meet, c.agr, c.str, c.con, c.live, c.attack, c.def, c.exp,
                  c.isEnd);
}

std::string fieldsOf(const Item& i) {
    return joined(i.name, i.desc, i.meet, i.str, i.con, i.def, i.attack, i.live, i.curLive,
                  int{i.put}, i.isEnd);
}

std::string fieldsOf(const Hero& h) {
    return joined(h.name, h.desc, h.str, h.con, h.live, h.curLive, h.attack, h.def, h.exp,
                  h.room != nullptr);
}

TEST(CheckerAttributeUse, AgreesWithWhatTheLoaderSetsForEveryElementAndAttribute) {
    KeywordTable table;
    fillAttributeTable(table);
    RoomList rooms;
    RoomIndex index;
    Room start;
    start.name = "R";
    indexPushedRoom(index, pushRoom(std::move(start), rooms));

    for (KeywordCode code = 1; code <= 15; ++code) {
        const std::string name = table[code - 1].text;
        AttributeList attributes;
        attributes.count = 1;
        attributes.entries[0].name = name;
        // A value that changes the field of any element that reads the attribute.
        const char value = code == ATTR_END ? 'A' : code == ATTR_START ? 'R' : '7';
        attributes.entries[0].value.assign(1, value);

        const bool room = fieldsOf(createRoom(attributes, table)) != fieldsOf(Room{});
        const bool creature = fieldsOf(createCreature(attributes, table)) != fieldsOf(Creature{});
        const bool item = fieldsOf(createItem(attributes, table)) != fieldsOf(Item{});
        Hero hero;
        ItemList unlinked;
        fillHero(hero, attributes, table, index, unlinked);
        const bool heroSet = fieldsOf(hero) != fieldsOf(Hero{});

        EXPECT_EQ(elementUses(ELEMENT_ROOM, code), room) << name;
        EXPECT_EQ(elementUses(ELEMENT_CREATURE, code), creature) << name;
        EXPECT_EQ(elementUses(ELEMENT_ITEM, code), item) << name;
        EXPECT_EQ(elementUses(ELEMENT_HERO, code), heroSet) << name;
    }
}

TEST(CheckerFights, CanEndUnlessNeitherSideCanEverWoundTheOther) {
    struct Side {
        std::uint16_t attack;
        std::int16_t str;
        std::int16_t con;
        std::int16_t live;
    };
    const struct {
        const char* what;
        Side hero;
        Side creature;
        bool ends;
    } cases[] = {
        {"no attack against a creature at life 0, which never strikes back",
         {0, 5, 0, 10},
         {9, 9, 0, 0},
         false},
        {"both sides without attack", {0, 0, 0, 10}, {0, 0, 0, 5}, false},
        {"an attack of 1 only ever rolls 0, a miss", {1, 9, 0, 10}, {1, 9, 0, 5}, false},
        {"the best strikes only equal the lowest defences", {3, 1, 3, 10}, {3, 1, 3, 5}, false},
        {"one more strength wounds the creature", {3, 2, 3, 10}, {3, 1, 3, 5}, true},
        {"the creature can wound the hero", {0, 0, 0, 10}, {3, 0, -1, 5}, true},
        {"a creature below 0 dies after the first exchange", {0, 0, 0, 10}, {0, 0, 0, -1}, true},
        {"negative strength still wounds a weaker constitution",
         {10, -20, 0, 10},
         {0, 0, -15, 0},
         true},
        {"sums held to 16 bits: the strongest strike ties the defence",
         {32767, 32767, 0, 10},
         {0, 0, 32767, 0},
         false},
    };
    for (const auto& c : cases) {
        Hero hero;
        hero.attack = c.hero.attack;
        hero.str = c.hero.str;
        hero.con = c.hero.con;
        hero.live = c.hero.live;
        Creature creature;
        creature.attack = c.creature.attack;
        creature.str = c.creature.str;
        creature.con = c.creature.con;
        creature.live = c.creature.live;
        EXPECT_EQ(fightCanEnd(hero, creature), c.ends) << c.what;
    }
}

}  // namespace
}  // namespace vrdol
