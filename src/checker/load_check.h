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

// A world file loaded exactly as the game loads it. It refers into itself, so it is built in
// place.
struct CheckedWorld {
    CheckedWorld() = default;
    CheckedWorld(const CheckedWorld&) = delete;
    CheckedWorld& operator=(const CheckedWorld&) = delete;

    RoomList roomList;
    Hero hero;
    bool refused = false;  // the game refuses the world: it gives the hero no starting room
    // The tag each record was made from (records that no list keeps are gone after the load).
    std::unordered_map<const Room*, Tag> roomTags;
    std::unordered_map<const Creature*, Tag> creatureTags;
    std::unordered_map<const Item*, Tag> itemTags;
    std::vector<Tag> heroTags;      // every HERO tag, in file order
    std::vector<Finding> findings;  // what the loader met, in file order
};

// Loads the world file at `path` into the fresh `world`; false when it cannot be read.
bool loadWorldFile(const std::string& path, CheckedWorld& world);

// Loads a world from `in` into the fresh `world`.
void loadWorldStream(std::istream& in, CheckedWorld& world);

}  // namespace vrdol
