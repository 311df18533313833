/*
 * Checks the list functions on small hand-made lists, comparing both the order of names and the
 * addresses of records. Lists are built by pushing at the front, so names given as C, B, A stand
 * as A, B, C. Addresses matter where names cannot tell records apart, and where a record must be
 * relinked and not copied.
 */
#include "world/lists.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrdol {
namespace {

using Names = std::vector<std::string>;

// Builds a list by pushing the names in order, as the loader does while it reads a file.
template <class List>
List pushedInOrder(const Names& names) {
    List list;
    for (const std::string& name : names) {
        typename List::value_type record;
        // A record's name is a view that owns no text, and `names` can be a temporary of the
        // caller, so a view straight into `name` could dangle once the list is returned.
        record.name = keepText(name);
        list.push_front(std::move(record));
    }
    return list;
}

template <class List>
Names namesOf(const List& list) {
    Names names;
    for (const auto& record : list) {
        names.emplace_back(record.name);
    }
    return names;
}

TEST(RoomList, PushedRoomsStandInReverseOrderAndUnknownNamesFallBackToTheFirstRead) {
    RoomList rooms;
    for (const char* name : {"A", "B", "C"}) {
        Room room;
        room.name = name;
        pushRoom(std::move(room), rooms);
    }
    EXPECT_EQ(namesOf(rooms), (Names{"C", "B", "A"}));
    // The list is C, B, A: "b" matches B, one step from the front, while "D" and the empty name
    // match no room and give the last one, A.
    EXPECT_EQ(findRoomByName("b", rooms), &*std::next(rooms.begin()));
    EXPECT_EQ(findRoomByName("D", rooms)->name, "A");
    EXPECT_EQ(findRoomByName("", rooms)->name, "A");
}

TEST(RoomList, LookupsByName) {
    const struct {
        Names fileOrder;
        std::string wanted;
        std::size_t expectedPosition;  // in list order
    } cases[] = {
        {{"Sal", "Sklep", "SAL"}, "sal", 0},          // the later of two namesakes
        {{"Sal", "", "Sklep"}, "", 1},                // the empty name finds an empty-named room
        {{"Sklep", "Sal", "Pud"}, "Sal ", 2},         // no trimming: the first room read
        {{"Sklep", "kuchyně", "Pud"}, "KUCHYNě", 1},  // bytes outside a-z match themselves
        {{"Sklep", "kuchyně", "Pud"}, "KUCHYNĚ", 2},  // and are not folded
        {{"Sklep", "Ab", "Pud"}, "Abc", 2},           // no partial match
    };
    for (const auto& c : cases) {
        RoomList rooms = pushedInOrder<RoomList>(c.fileOrder);
        // Compares addresses, since a name alone would not show which namesake was found: Sal,
        // Sklep, SAL stand as SAL, Sklep, Sal, and "sal" must give position 0, not 2.
        EXPECT_EQ(findRoomByName(c.wanted, rooms), &*std::next(rooms.begin(), c.expectedPosition))
            << "looking for '" << c.wanted << "'";
    }
    RoomList empty;
    EXPECT_EQ(findRoomByName("Sal", empty), nullptr);
}

TEST(ItemList, FindMatchesWholeNamesFoldingOnlyAsciiLetters) {
    // In list order these are "Mec", "MEC", "Mečík" and "mec " with one trailing space. A name
    // that matches none gives nullptr, without the fallback that rooms have.
    ItemList items = pushedInOrder<ItemList>({"mec ", "Mečík", "MEC", "Mec"});
    EXPECT_EQ(findItem("mec", items), &items.front());  // "Mec", the head
    EXPECT_EQ(findItem("mečík", items)->name, "Mečík");
    EXPECT_EQ(findItem("MEČÍK", items), nullptr);  // Č and č differ
    EXPECT_EQ(findItem("mec  ", items), nullptr);
    EXPECT_EQ(findItem("", items), nullptr);

    std::array<ItemList, 3> slots;
    EXPECT_EQ(findItem("mec", slots[SLOT_BODY]), nullptr);
    // The name is set after the push, through the returned reference; the lookup below sees it
    // only because that reference is the record in the list.
    Item& worn = pushItem(Item{}, slots[SLOT_BODY]);
    worn.name = "Plast";
    EXPECT_EQ(findItem("PLAST", slots[SLOT_BODY]), &worn);
}

TEST(ItemList, AppendKeepsBothOrders) {
    // Given last first, so that the list stands as A, B and the chain as X, Y before they are
    // joined.
    ItemList list = pushedInOrder<ItemList>({"B", "A"});
    ItemList chain = pushedInOrder<ItemList>({"Y", "X"});
    appendItems(chain, list);
    EXPECT_EQ(namesOf(list), (Names{"A", "B", "X", "Y"}));
    EXPECT_TRUE(chain.empty());

    ItemList empty;
    ItemList second = pushedInOrder<ItemList>({"Y", "X"});
    // With no last item to follow, the chain must go in at the very front.
    appendItems(second, empty);
    EXPECT_EQ(namesOf(empty), (Names{"X", "Y"}));
}

TEST(ItemList, MoveAndEraseFindTheRecordByIdentity) {
    const struct {
        std::size_t position;  // of the record moved, in A, B, C
        Names from;
        Names to;
    } moves[] = {
        {0, {"B", "C"}, {"A", "D", "E"}},
        {1, {"A", "C"}, {"B", "D", "E"}},
        {2, {"A", "B"}, {"C", "D", "E"}},
    };
    for (const auto& c : moves) {
        ItemList from = pushedInOrder<ItemList>({"C", "B", "A"});
        ItemList to = pushedInOrder<ItemList>({"E", "D"});
        // The address is taken before the move and stays valid through it, because the node is
        // relinked. Position 1 is B: `from` keeps A, C and `to` becomes B, D, E.
        const Item* moved = &*std::next(from.begin(), c.position);
        moveItem(*moved, from, to);
        EXPECT_EQ(namesOf(from), c.from) << "moving item " << c.position;
        EXPECT_EQ(namesOf(to), c.to) << "moving item " << c.position;
        EXPECT_EQ(&to.front(), moved) << "the record itself moves, not a copy";
    }

    // Two records of the same name: the one given is the one removed.
    ItemList twins = pushedInOrder<ItemList>({"x", "x"});
    // Both twins match by name, so only the descriptions show which one is left. The second is
    // erased, which a search by name would not do, as it would stop at the first.
    twins.front().desc = "first";
    std::next(twins.begin())->desc = "second";
    eraseItem(*std::next(twins.begin()), twins);
    // An ASSERT, because front() on an empty list in the next check would be undefined.
    ASSERT_EQ(namesOf(twins), (Names{"x"}));
    EXPECT_EQ(twins.front().desc, "first");

    ItemList only = pushedInOrder<ItemList>({"A"});
    // The argument refers into the list itself and dangles after the call, so only the list is
    // looked at afterwards.
    eraseItem(only.front(), only);
    EXPECT_TRUE(only.empty());
}

TEST(CreatureList, FindPushAndErase) {
    CreatureList creatures;
    for (const char* name : {"skret", "Vlk", "SKRET"}) {
        Creature creature;
        creature.name = name;
        pushCreature(std::move(creature), creatures);
    }
    EXPECT_EQ(namesOf(creatures), (Names{"SKRET", "Vlk", "skret"}));
    // Both "SKRET" and "skret" match; the one nearer the front, pushed last, is returned.
    EXPECT_EQ(findCreature("Skret", creatures), &creatures.front());
    EXPECT_EQ(findCreature("vlk ", creatures), nullptr);

    // Erases Vlk from the middle, so its two neighbours must be joined to each other.
    eraseCreature(*std::next(creatures.begin()), creatures);
    EXPECT_EQ(namesOf(creatures), (Names{"SKRET", "skret"}));
}

}  // namespace
}  // namespace vrdol
