// Numbers and attributes of the world file, applied to new records and to the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "world/attributes.h"
#include "world/create.h"
#include "world/lists.h"
#include "world/numbers.h"
#include "world/room_index.h"

namespace vrdol {
namespace {

// Builds the attribute list of a tag in the order written, which the tests of repeated attributes
// rely on. The pairs hold string literals, so texts that a record keeps as views of the values
// stay valid after the list is gone. The count is not checked here: a caller passes no more pairs
// than the list has entries.
AttributeList attributes(std::initializer_list<std::pair<const char*, const char*>> written) {
    AttributeList list;
    for (const auto& [name, value] : written) {
        list.entries[list.count].name = name;
        list.entries[list.count].value = value;
        ++list.count;
    }
    return list;
}

// The syntax is leading spaces, one optional sign, an optional "$" for hexadecimal, then digits up
// to the very end. Anything else makes the whole value 0, not the part read so far: "12abc" gives
// 0, not 12. A tab is not a leading space, and the sign stands before the "$". Numbers beyond 16
// bits stop at the nearest limit, so "$FFFF" gives 32767 and not -1.
TEST(ToNumber, ReadsTheWorldFileNumberSyntax) {
    const struct {
        const char* value;
        std::int16_t number;
    } cases[] = {
        {"12", 12},
        {" 12", 12},
        {"   12", 12},
        {"12 ", 0},
        {"12abc", 0},
        {"-7", -7},
        {"+7", 7},
        {"$1F", 31},
        {"$1f", 31},
        {"-$10", -16},
        {"+$a", 10},
        {"0", 0},
        {"007", 7},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"+", 0},
        {"$", 0},
        {"-$", 0},
        {"- 7", 0},
        {"$-7", 0},
        {"1 2", 0},
        {"\t12", 0},
        {"$G", 0},
        {"1F", 0},
        {"12.5", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"40000", 32767},
        {"-40000", -32768},
        {"$FFFF", 32767},
        {"99999999999999999999", 32767},
        {"-99999999999999999999", -32768},
        {"$7FFF", 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toNumber(c.value), c.number) << "value '" << c.value << "'";
    }
}

// The shortcut for short decimal values gives what the general syntax gives: every value of up
// to five bytes from digits and the bytes that border them ('/', ':'), a space, a sign, "$"
// and a hexadecimal letter, and longer edge values.
TEST(ReadWorldNumber, AgreesWithTheGeneralSyntaxOnEveryShortValue) {
    const std::string alphabet = "0179/: -+$a";
    std::vector<std::string> values = {"",       "-",           "$",      "$ff",    " 12",
                                       "12 ",    "+5",          "-32768", "32768",  "99999",
                                       "100000", "99999999999", "007",    "000000", "0000012"};
    // Grows the values one byte per round: each value of the last length gets each of the 11 bytes
    // appended, so the rounds add 11, 121, 1331, 14641 and 161051 values, 177155 in all.
    std::vector<std::string> shorter = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& value : shorter) {
            for (const char c : alphabet) {
                longer.push_back(value + c);
            }
        }
        // Copied before the move on the next line, which hands the same strings on as the stems of
        // the next length.
        values.insert(values.end(), longer.begin(), longer.end());
        shorter = std::move(longer);
    }
    for (const std::string& value : values) {
        const WorldNumber fast = readWorldNumber(value);
        const WorldNumber general = readAnyWorldNumber(value);
        // ASSERT ends the test at the first difference, where EXPECT could print a failure for
        // many thousands of values.
        ASSERT_EQ(fast.valid, general.valid) << "value '" << value << "'";
        ASSERT_EQ(fast.value, general.value) << "value '" << value << "'";
        // Ties toNumber to the general reader: 99999 must come out as 32767. As toNumber gives 0
        // for a malformed value, this also requires the general reader to leave 0 in its value
        // there.
        ASSERT_EQ(toNumber(value), std::clamp<std::int64_t>(general.value, INT16_MIN, INT16_MAX))
            << "value '" << value << "'";
    }
}

// The numbers 1 to 8 are all different, so a value that lands in a neighbouring field shows up as
// a mismatch.
TEST(CreateItem, EachAttributeSetsItsOwnField) {
    const Item item = createItem(attributes({{"NAME", "Lahev"},
                                             {"MEET", "1"},
                                             {"STR", "2"},
                                             {"CON", "3"},
                                             {"DEF", "4"},
                                             {"ATTACK", "5"},
                                             {"LIVE", "6"},
                                             {"PUT", "7"},
                                             {"CURLIVE", "8"},
                                             {"END", "a"}}));
    EXPECT_EQ(item.name, "Lahev");
    EXPECT_EQ(item.meet, 1);
    EXPECT_EQ(item.str, 2);
    EXPECT_EQ(item.con, 3);
    EXPECT_EQ(item.def, 4);
    EXPECT_EQ(item.attack, 5);
    EXPECT_EQ(item.live, 6);
    EXPECT_EQ(item.put, Put{7});
    EXPECT_EQ(item.curLive, 8);
    EXPECT_TRUE(item.isEnd);
    EXPECT_EQ(item.desc, "");
}

// The names come in mixed letter case, which must not matter. EXP is signed and keeps its -5,
// unlike AGR, MEET, ATTACK and DEF, which stop at 0.
TEST(CreateCreature, EachAttributeSetsItsOwnField) {
    const Creature creature = createCreature(attributes({{"name", "Skret"},
                                                         {"Meet", "1"},
                                                         {"AGR", "2"},
                                                         {"STR", "3"},
                                                         {"CON", "4"},
                                                         {"LIVE", "5"},
                                                         {"ATTACK", "6"},
                                                         {"DEF", "7"},
                                                         {"EXP", "-5"},
                                                         {"END", "A"}}));
    EXPECT_EQ(creature.name, "Skret");
    EXPECT_EQ(creature.meet, 1);
    EXPECT_EQ(creature.agr, 2);
    EXPECT_EQ(creature.str, 3);
    EXPECT_EQ(creature.con, 4);
    EXPECT_EQ(creature.live, 5);
    EXPECT_EQ(creature.attack, 6);
    EXPECT_EQ(creature.def, 7);
    EXPECT_EQ(creature.exp, -5);
    EXPECT_TRUE(creature.isEnd);
    EXPECT_TRUE(creature.loot.empty());
}

TEST(CreateRecords, DefaultsAndAttributesTheElementDoesNotUse) {
    // With only NAME given, the other fields show their defaults; 100 for MEET is the value the
    // next item must still have after a tag full of attributes it passes over.
    const Item plain = createItem(attributes({{"NAME", "kamen"}}));
    EXPECT_EQ(plain.meet, 100);
    EXPECT_EQ(plain.put, Put::FIXED);

    // DESC, an attribute of another element, an unknown or space-padded name: no effect.
    const Item item = createItem(attributes({{"DESC", "popis"},
                                             {"AGR", "9"},
                                             {"EXP", "9"},
                                             {"DOORS", "a b"},
                                             {"NAME ", "x"},
                                             {"COLOR", "red"}}));
    EXPECT_EQ(item.desc, "");
    EXPECT_EQ(item.name, "");
    EXPECT_EQ(item.meet, 100);

    // A room reads only NAME, DOORS and END. NAME comes last here to show that passed-over
    // attributes do not keep a later one from being applied.
    const Room room = createRoom(attributes({{"MEET", "5"}, {"DESC", "x"}, {"NAME", "Sal"}}));
    EXPECT_EQ(room.name, "Sal");
    EXPECT_EQ(room.desc, "");
    EXPECT_TRUE(room.doors.empty());
}

// The limits depend on how the field is read: -32768 to 32767 for signed fields, 0 to 32767 for
// unsigned ones, as they are read through the signed type, and 0 to 255 for PUT. A malformed
// number sets the field to 0 rather than leaving the default, so MEET="abc" gives 0 and not 100.
TEST(CreateRecords, NumbersOutsideAFieldsRangeAreClamped) {
    using Field = int (*)(const Item&);
    // Each reader widens its field to int, so that one table can compare fields of different
    // types; lambdas without captures convert to the plain function pointer.
    const Field meet = [](const Item& i) -> int { return i.meet; };
    const Field put = [](const Item& i) -> int { return static_cast<int>(i.put); };
    const Field str = [](const Item& i) -> int { return i.str; };
    const Field attack = [](const Item& i) -> int { return i.attack; };
    const Field def = [](const Item& i) -> int { return i.def; };
    const Field live = [](const Item& i) -> int { return i.live; };
    const Field curLive = [](const Item& i) -> int { return i.curLive; };
    const struct {
        const char* attribute;
        const char* value;
        Field field;
        int expected;
    } cases[] = {
        {"MEET", "-1", meet, 0},      {"MEET", "40000", meet, 32767},
        {"MEET", "abc", meet, 0},     {"PUT", "300", put, 255},
        {"PUT", "-1", put, 0},        {"PUT", "255", put, 255},
        {"STR", "40000", str, 32767}, {"STR", "-40000", str, -32768},
        {"ATTACK", "-3", attack, 0},  {"DEF", "$FFFF", def, 32767},
        {"LIVE", "-5", live, -5},     {"CURLIVE", "12 ", curLive, 0},
    };
    for (const auto& c : cases) {
        const Item item = createItem(attributes({{c.attribute, c.value}}));
        EXPECT_EQ(c.field(item), c.expected) << c.attribute << "=\"" << c.value << "\"";
    }
    // An item passes over AGR and EXP, so their limits need a creature: the unsigned AGR stops at
    // 0, the signed EXP at -32768.
    const Creature creature = createCreature(attributes({{"AGR", "-20"}, {"EXP", "-40000"}}));
    EXPECT_EQ(creature.agr, 0);
    EXPECT_EQ(creature.exp, -32768);
}

// The whole value has to be the one letter: "ANO" and " A" both clear the flag. Attributes apply
// in written order, so a later END can clear the flag as well as set it.
TEST(CreateRecords, EndIsSetOnlyByTheValueAAndTheLaterAttributeWins) {
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> written;
        bool isEnd;
    } cases[] = {
        {{{"END", "A"}}, true},
        {{{"END", "a"}}, true},
        {{{"END", "ANO"}}, false},
        {{{"END", " A"}}, false},
        {{{"END", ""}}, false},
        {{{"END", "A"}, {"END", "N"}}, false},
        {{{"END", "N"}, {"end", "a"}}, true},
    };
    // Numbers the cases from 0 for the failure message, since several of them share the same
    // attribute names.
    int n = 0;
    for (const auto& c : cases) {
        // One list serves all three records because ROOM, CREATURE and ITEM read END in the same
        // way; HERO does not read it.
        const AttributeList list = attributes(c.written);
        EXPECT_EQ(createRoom(list).isEnd, c.isEnd) << "case " << n;
        EXPECT_EQ(createItem(list).isEnd, c.isEnd) << "case " << n;
        EXPECT_EQ(createCreature(list).isEnd, c.isEnd) << "case " << n;
        ++n;
    }
    EXPECT_EQ(createItem(attributes({{"NAME", "a"}, {"NAME", "b"}})).name, "b");
}

TEST(FillHero, SetsOnlyWhatTheTagGivesAndEmptiesWhatTheHeroCarries) {
    RoomList rooms;
    RoomIndex index;
    // Each room goes to the front of the list, so afterwards Sal is rooms.front() while Brana is
    // the first room read. The checks below depend on both.
    for (const char* name : {"Brana", "Sal"}) {
        Room room;
        room.name = name;
        indexPushedRoom(index, rooms.emplace_front(std::move(room)));
    }
    Hero hero;
    hero.desc = "from before";
    hero.str = 9;
    // One item in the inventory and one in a slot, so that both ways of emptying the hero are
    // exercised; they are the 2 items counted in `unlinked`.
    pushItem(Item{}, hero.inventory);
    pushItem(Item{}, hero.slots[SLOT_BODY]);
    ItemList unlinked;
    fillHero(hero,
             attributes({{"NAME", "Jan"},
                         {"CON", "2"},
                         {"LIVE", "30"},
                         {"CURLIVE", "25"},
                         {"ATTACK", "6"},
                         {"DEF", "-4"},
                         {"EXP", "-5"},
                         {"START", "sal"},
                         {"MEET", "7"},
                         {"DESC", "x"}}),
             index, unlinked);
    EXPECT_EQ(hero.name, "Jan");
    // The hero is filled in place, not created anew: STR is not in the tag and DESC is not read as
    // an attribute, so both fields keep their earlier values.
    EXPECT_EQ(hero.desc, "from before");
    EXPECT_EQ(hero.str, 9);
    EXPECT_EQ(hero.con, 2);
    EXPECT_EQ(hero.live, 30);
    EXPECT_EQ(hero.curLive, 25);
    EXPECT_EQ(hero.attack, 6);
    EXPECT_EQ(hero.def, 0);
    EXPECT_EQ(hero.exp, -5);
    // START="sal" finds Sal in any letter case, and the hero points at the room in the list
    // itself, not at a copy.
    EXPECT_EQ(hero.room, &rooms.front());
    EXPECT_TRUE(hero.inventory.empty());
    EXPECT_TRUE(hero.slots[SLOT_BODY].empty());
    // Counted by walking the list, as a singly linked list keeps no size.
    EXPECT_EQ(std::distance(unlinked.begin(), unlinked.end()), 2);

    fillHero(hero, attributes({{"START", "Kuchyne"}}), index, unlinked);
    EXPECT_EQ(hero.room->name, "Brana");  // no such room: the first one read
    // The name would be found in the filled index; with an empty one the hero's earlier room is
    // replaced by null, not kept.
    fillHero(hero, attributes({{"START", "Sal"}}), RoomIndex{}, unlinked);
    EXPECT_EQ(hero.room, nullptr);  // no room read yet
}

// A record's fields as text, to see whether an attribute changed any of them.
template <class... Fields>
std::string joined(const Fields&... fields) {
    // The bar after each field keeps neighbours apart: 1 and 23 give "1|23|", 12 and 3 give
    // "12|3|".
    std::ostringstream out;
    ((out << fields << '|'), ...);
    return out.str();
}

std::string fieldsOf(const Room& r) {
    // Doors are a list, which cannot be streamed, so their names are gathered into one text first;
    // DOORS="7" turns "" into "7,".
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

// PUT is cast to int because a scoped enumeration has no stream output of its own.
std::string fieldsOf(const Item& i) {
    return joined(i.name, i.desc, i.meet, i.str, i.con, i.def, i.attack, i.live, i.curLive,
                  static_cast<int>(i.put), i.isEnd);
}

// The room counts only as set or not, which is all START can change on a fresh hero. The carried
// items are left out, as no attribute sets them.
std::string fieldsOf(const Hero& h) {
    return joined(h.name, h.desc, h.str, h.con, h.live, h.curLive, h.attack, h.def, h.exp,
                  h.room != nullptr);
}

// Checks the table of uses against what the fill functions really do: for each code, a record made
// from that one attribute must differ from a default record exactly when the table says the
// element reads it. AGR, for example, may change a creature and nothing else.
TEST(AttributeTable, SaysWhichAttributesEachElementSets) {
    const KeywordTable& table = attributeTable();
    const auto uses = [](ElementKind element, KeywordCode code) {
        return attributeUse(element, code) != USE_NONE;
    };
    RoomList rooms;
    RoomIndex index;
    // START needs a room in the index: with none, the hero's room would stay null as in a default
    // hero, and the attribute would seem unread.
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
        // Held in a named string because record texts are views of the value and are compared
        // further down. END needs 'A', since '7' would only clear a flag that is already clear.
        const std::string valueText(1, value);
        attributes.entries[0].value = valueText;

        const bool room = fieldsOf(createRoom(attributes)) != fieldsOf(Room{});
        const bool creature = fieldsOf(createCreature(attributes)) != fieldsOf(Creature{});
        const bool item = fieldsOf(createItem(attributes)) != fieldsOf(Item{});
        // A fresh hero for each code, since fillHero changes only what the tag gives and an
        // earlier attribute would otherwise still show.
        Hero hero;
        ItemList unlinked;
        fillHero(hero, attributes, index, unlinked);
        const bool heroSet = fieldsOf(hero) != fieldsOf(Hero{});

        EXPECT_EQ(uses(ELEMENT_ROOM, code), room) << name;
        EXPECT_EQ(uses(ELEMENT_CREATURE, code), creature) << name;
        EXPECT_EQ(uses(ELEMENT_ITEM, code), item) << name;
        EXPECT_EQ(uses(ELEMENT_HERO, code), heroSet) << name;
    }
}

}  // namespace
}  // namespace vrdol
