// The checker's own readings of the world file, held against the game's: numbers, which
// attributes each element uses.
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
    const KeywordTable& table = attributeTable();
    RoomList rooms;
    RoomIndex index;
    Room start;
    start.name = "R";
    indexPushedRoom(index, pushRoom(std::move(start), rooms));

    for (KeywordCode code = 1; code <= 15; ++code) {
        const std::string name(table[code - 1].text);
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

}  // namespace
}  // namespace vrdol
