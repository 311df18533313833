// Small builders for the world's records, shared by the tests that set up a game by hand.
#pragma once

#include <cstdint>
#include <deque>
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

}  // namespace vrdol
