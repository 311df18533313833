// Numbers and attributes of the world file, applied to new records and to the hero.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "world/attributes.h"
#include "world/lists.h"
#include "world/loader.h"

namespace vrdol {
namespace {

AttributeList attributes(std::initializer_list<std::pair<const char*, const char*>> written) {
    AttributeList list;
    for (const auto& [name, value] : written) {
        list.entries[list.count].name = name;
        list.entries[list.count].value = value;
        ++list.count;
    }
    return list;
}

const KeywordTable& kTable = attributeTable();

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
                                             {"END", "a"}}),
                                 kTable);
    EXPECT_EQ(item.name, "Lahev");
    EXPECT_EQ(item.meet, 1);
    EXPECT_EQ(item.str, 2);
    EXPECT_EQ(item.con, 3);
    EXPECT_EQ(item.def, 4);
    EXPECT_EQ(item.attack, 5);
    EXPECT_EQ(item.live, 6);
    EXPECT_EQ(item.put, 7);
    EXPECT_EQ(item.curLive, 8);
    EXPECT_TRUE(item.isEnd);
    EXPECT_EQ(item.desc, "");
}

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
                                                         {"END", "A"}}),
                                             kTable);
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
    const Item plain = createItem(attributes({{"NAME", "kamen"}}), kTable);
    EXPECT_EQ(plain.meet, 100);
    EXPECT_EQ(plain.put, PUT_FIXED);

    // DESC, an attribute of another element, an unknown or space-padded name: no effect.
    const Item item = createItem(attributes({{"DESC", "popis"},
                                             {"AGR", "9"},
                                             {"EXP", "9"},
                                             {"DOORS", "a b"},
                                             {"NAME ", "x"},
                                             {"COLOR", "red"}}),
                                 kTable);
    EXPECT_EQ(item.desc, "");
    EXPECT_EQ(item.name, "");
    EXPECT_EQ(item.meet, 100);

    const Room room =
        createRoom(attributes({{"MEET", "5"}, {"DESC", "x"}, {"NAME", "Sal"}}), kTable);
    EXPECT_EQ(room.name, "Sal");
    EXPECT_EQ(room.desc, "");
    EXPECT_TRUE(room.doors.empty());
}

TEST(CreateRecords, NumbersOutsideAFieldsRangeAreClamped) {
    using Field = int (*)(const Item&);
    const Field meet = [](const Item& i) -> int { return i.meet; };
    const Field put = [](const Item& i) -> int { return i.put; };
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
        const Item item = createItem(attributes({{c.attribute, c.value}}), kTable);
        EXPECT_EQ(c.field(item), c.expected) << c.attribute << "=\"" << c.value << "\"";
    }
    const Creature creature =
        createCreature(attributes({{"AGR", "-20"}, {"EXP", "-40000"}}), kTable);
    EXPECT_EQ(creature.agr, 0);
    EXPECT_EQ(creature.exp, -32768);
}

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
    int n = 0;
    for (const auto& c : cases) {
        const AttributeList list = attributes(c.written);
        EXPECT_EQ(createRoom(list, kTable).isEnd, c.isEnd) << "case " << n;
        EXPECT_EQ(createItem(list, kTable).isEnd, c.isEnd) << "case " << n;
        EXPECT_EQ(createCreature(list, kTable).isEnd, c.isEnd) << "case " << n;
        ++n;
    }
    EXPECT_EQ(createItem(attributes({{"NAME", "a"}, {"NAME", "b"}}), kTable).name, "b");
}

TEST(FillHero, SetsOnlyWhatTheTagGivesAndEmptiesWhatTheHeroCarries) {
    RoomList rooms;
    RoomIndex index;
    for (const char* name : {"Brana", "Sal"}) {
        Room room;
        room.name = name;
        indexPushedRoom(index, rooms.emplace_front(std::move(room)));
    }
    Hero hero;
    hero.desc = "from before";
    hero.str = 9;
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
             kTable, index, unlinked);
    EXPECT_EQ(hero.name, "Jan");
    EXPECT_EQ(hero.desc, "from before");
    EXPECT_EQ(hero.str, 9);
    EXPECT_EQ(hero.con, 2);
    EXPECT_EQ(hero.live, 30);
    EXPECT_EQ(hero.curLive, 25);
    EXPECT_EQ(hero.attack, 6);
    EXPECT_EQ(hero.def, 0);
    EXPECT_EQ(hero.exp, -5);
    EXPECT_EQ(hero.room, &rooms.front());
    EXPECT_TRUE(hero.inventory.empty());
    EXPECT_TRUE(hero.slots[SLOT_BODY].empty());
    EXPECT_EQ(std::distance(unlinked.begin(), unlinked.end()), 2);

    fillHero(hero, attributes({{"START", "Kuchyne"}}), kTable, index, unlinked);
    EXPECT_EQ(hero.room->name, "Brana");  // no such room: the first one read
    fillHero(hero, attributes({{"START", "Sal"}}), kTable, RoomIndex{}, unlinked);
    EXPECT_EQ(hero.room, nullptr);  // no room read yet
}

}  // namespace
}  // namespace vrdol
