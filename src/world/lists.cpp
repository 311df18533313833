/*
 * Finds, links and unlinks the records of singly linked lists. A node there can only be taken out
 * through the position before it, so moving or erasing a record first walks from the front to that
 * position, then relinks or frees one node. Pointers to the other records stay valid. Lookups walk
 * the same way, comparing names.
 */
#include "world/lists.h"

#include <cassert>
#include <iterator>

#include "text/text.h"

namespace vrdol {

namespace {

// The position just before `record` in `list`, found by identity; `record` must be in it.
template <class Record, class List>
typename List::iterator before(const Record& record, List& list) {
    // Starting at before_begin() gives the first record a predecessor too: for A in A, B the loop
    // returns before_begin().
    auto previous = list.before_begin();
    for (auto it = list.begin(); it != list.end(); previous = it, ++it) {
        if (&*it == &record) {
            return previous;
        }
    }
    assert(false && "record is not in the list");
    return previous;
}

template <class List>
typename List::value_type* findByName(std::string_view name, List& list) {
    for (auto& record : list) {
        if (sameName(record.name, name)) {
            return &record;
        }
    }
    return nullptr;
}

}  // namespace

Room& pushRoom(Room&& room, RoomList& list) {
    return list.emplace_front(std::move(room));
}

Room* findRoomByName(std::string_view name, RoomList& list) {
    Room* last = nullptr;
    for (Room& room : list) {
        if (sameName(room.name, name)) {
            return &room;
        }
        // With C, B, A in the list and no match, this ends at A, the room pushed first.
        last = &room;
    }
    return last;
}

Item* findItem(std::string_view name, ItemList& list) {
    return findByName(name, list);
}

Item& pushItem(Item&& item, ItemList& list) {
    return list.emplace_front(std::move(item));
}

void appendItems(ItemList& chain, ItemList& list) {
    auto last = list.before_begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        last = it;
    }
    // In an empty `list`, `last` is still before_begin(), so the chain becomes the whole list.
    // Splicing relinks the nodes without copying and needs equal allocators in both lists.
    list.splice_after(last, chain);
}

void moveItem(const Item& item, ItemList& from, ItemList& to) {
    to.splice_after(to.before_begin(), from, before(item, from));
}

void eraseItem(const Item& item, ItemList& list) {
    list.erase_after(before(item, list));
}

Creature* findCreature(std::string_view name, CreatureList& list) {
    return findByName(name, list);
}

Creature& pushCreature(Creature&& creature, CreatureList& list) {
    return list.emplace_front(std::move(creature));
}

void eraseCreature(const Creature& creature, CreatureList& list) {
    list.erase_after(before(creature, list));
}

}  // namespace vrdol
