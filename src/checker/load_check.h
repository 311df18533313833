// Loading a world with the game's own reader and loader, keeping where each record stands in
// the file and what the loader met on the way.
#pragma once

#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

#include "checker/finding.h"
#include "world/model.h"
#include "xml/tag_reader.h"

namespace vrdol {

// Where the records' tags stand, found again by the record. Only positions are kept, never
// the tags, so the checker needs little more memory than the game.
template <class Record, class Place>
struct PlaceIndex {
    std::unordered_map<const Record*, Place> places;

    // A record added again (at a freed record's address) takes the new place.
    void add(const Record* record, const Place& place) { places[record] = place; }
    // The place of `record`, or nullptr when it has none.
    const Place* find(const Record* record) const {
        const auto found = places.find(record);
        return found == places.end() ? nullptr : &found->second;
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
