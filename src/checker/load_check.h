// Loading a world with the game's own reader and loader, keeping where each record stands in
// the file and what the loader met on the way.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "checker/finding.h"
#include "world/model.h"
#include "xml/tag_reader.h"

namespace vrdol {

// Where the records' tags stand, found again by the record. Only positions are kept, never
// the tags, so the checker needs little more memory than the game.
// One flat table with open addressing by the record's address: a world of a million records
// costs no allocation per record, and lookups touch one place of one array.
template <class Record, class Place>
struct PlaceIndex {
    struct Slot {
        const Record* record = nullptr;  // nullptr: free
        Place place{};
    };
    std::vector<Slot> slots;
    std::size_t used = 0;

    // A record added again (at a freed record's address) takes the new place.
    void add(const Record* record, const Place& place) {
        if ((used + 1) * 2 > slots.size()) {
            grow();
        }
        Slot& slot = slots[slotOf(slots, record)];
        if (slot.record == nullptr) {
            slot.record = record;
            ++used;
        }
        slot.place = place;
    }
    // The place of `record`, or nullptr when it has none.
    const Place* find(const Record* record) const {
        if (slots.empty()) {
            return nullptr;
        }
        const Slot& slot = slots[slotOf(slots, record)];
        return slot.record == nullptr ? nullptr : &slot.place;
    }

  private:
    // The slot holding `record`, or the free one where it would go.
    static std::size_t slotOf(const std::vector<Slot>& table, const Record* record) {
        const std::size_t mask = table.size() - 1;
        const auto address = reinterpret_cast<std::uintptr_t>(record);
        std::size_t at =
            static_cast<std::size_t>((address >> 3) * 0x9E3779B97F4A7C15ull >> 16) & mask;
        while (table[at].record != nullptr && table[at].record != record) {
            at = (at + 1) & mask;
        }
        return at;
    }
    void grow() {
        std::vector<Slot> grown(slots.empty() ? 64 : slots.size() * 2);
        for (const Slot& slot : slots) {
            if (slot.record != nullptr) {
                grown[slotOf(grown, slot.record)] = slot;
            }
        }
        slots = std::move(grown);
    }
};

// Where a room's tag stands, and its DOORS attribute (the tag's position when it has none).
struct RoomPlace {
    TextPosition tag;
    TextPosition doors;
};

// What the HERO tags say that the checker reads back after the load.
struct HeroPlace {
    bool present = false;   // the file has a HERO tag
    TextPosition lastTag;   // of the last HERO tag
    bool hasStart = false;  // some HERO tag has a START
    TextPosition start;     // the START that counts: the last one of the last tag with one
    std::string startValue;
    bool hasCurLive = false;  // likewise for CURLIVE
    TextPosition curLive;
};

// A world file loaded exactly as the game loads it. It refers into itself, so it is built in
// place.
struct CheckedWorld {
    CheckedWorld() = default;
    CheckedWorld(const CheckedWorld&) = delete;
    CheckedWorld& operator=(const CheckedWorld&) = delete;

    WorldArena arena;  // the world's records and texts, freed after them
    RoomList roomList;
    Hero hero;
    bool refused = false;  // the game refuses the world: it gives the hero no starting room
    // Where each record's tag stands (records that no list keeps are gone after the load).
    PlaceIndex<Room, RoomPlace> rooms;
    PlaceIndex<Creature, TextPosition> creatures;
    PlaceIndex<Item, TextPosition> items;
    HeroPlace heroPlace;
    std::vector<Finding> findings;  // what the loader met, in file order
};

// Loads the world file at `path` into the fresh `world`; false when it cannot be read.
bool loadWorldFile(const std::string& path, CheckedWorld& world);

// Loads a world from `in` into the fresh `world`.
void loadWorldStream(std::istream& in, CheckedWorld& world);

}  // namespace vrdol
