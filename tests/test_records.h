// Small builders for the world's records, shared by the tests that set up a game by hand.
#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include "world/model.h"

namespace vrdol {

// A copy of `text` that lives as long as the test program: the texts of records are views, and
// a record made by hand must not outlive the text it was given.
inline std::string_view keepText(std::string_view text) {
    static std::deque<std::string> kept;
    return kept.emplace_back(text);
}

// An item of placement class `put`, with a description when one is given.
inline Item makeItem(std::string_view name, Put put = Put::CARRY, std::string_view desc = {}) {
    Item item;
    item.name = keepText(name);
    item.desc = keepText(desc);
    item.put = put;
    return item;
}

// The names of the list's items in list order, each followed by ";".
inline std::string itemNames(const ItemList& list) {
    std::string text;
    for (const Item& item : list) {
        text += item.name;
        text += ';';
    }
    return text;
}

// How many rooms, creatures and items a world's lists and the hero's slots hold.
struct RecordCounts {
    long rooms = 0;
    long creatures = 0;
    long items = 0;
    bool operator==(const RecordCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RecordCounts& c) {
    return out << c.rooms << " rooms, " << c.creatures << " creatures, " << c.items << " items";
}

inline RecordCounts countRecords(const RoomList& rooms, const Hero& hero) {
    RecordCounts counts;
    const auto countItems = [&counts](const ItemList& items) {
        counts.items += std::distance(items.begin(), items.end());
    };
    for (const Room& room : rooms) {
        ++counts.rooms;
        countItems(room.items);
        for (const Creature& creature : room.creatures) {
            ++counts.creatures;
            countItems(creature.loot);
        }
    }
    countItems(hero.inventory);
    for (const ItemList& slot : hero.slots) {
        countItems(slot);
    }
    return counts;
}

}  // namespace vrdol
