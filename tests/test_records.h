// Small builders for the world's records, shared by the tests that set up a game by hand.
#pragma once

#include <cstdint>
#include <string>

#include "world/model.h"

namespace vrdol {

// An item of placement class `put`, with a description when one is given.
inline Item makeItem(std::string name, Put put = Put::CARRY, std::string desc = {}) {
    Item item;
    item.name = std::move(name);
    item.desc = std::move(desc);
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

}  // namespace vrdol
