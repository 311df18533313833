// Finding rooms by name in constant time, with exactly the answers of findRoomByName.
//
// The index holds pointers into a room list, so it stays valid while rooms are pushed onto
// that list (a std::forward_list never moves its records) and until a room is released.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "world/model.h"

namespace vrdol {

// One place of the index. The name's hash and its folded copy are kept here, so that a probe
// and a rehash never reach into a room: in a large world the rooms are far apart in memory.
struct RoomSlot {
    std::size_t hash = 0;
    std::size_t nameAt = 0;  // where the folded name starts in RoomIndex::names
    std::size_t nameSize = 0;
    Room* room = nullptr;  // nullptr: a free slot
};

struct RoomIndex {
    std::vector<RoomSlot> slots;  // open addressing by the name's hash
    std::string names;            // the folded names of the indexed rooms, one after another
    std::size_t used = 0;         // slots holding a room
    Room* fallback = nullptr;     // the answer for a name no room has: the last room of the list
};

// Adds `room`, just pushed onto the front of the indexed list: it replaces a room of the same
// name, and becomes the fallback when it is the first room indexed.
void indexPushedRoom(RoomIndex& index, Room& room);

// An index of the whole of `rooms`.
RoomIndex indexRooms(RoomList& rooms);

// The room findRoomByName gives for `name` in the indexed list: the first of that name, else
// the last room of the list; nullptr only when no room is indexed.
Room* findIndexedRoom(const RoomIndex& index, std::string_view name);

// The same for a name whose roomNameHash is `hash`, worked out before.
Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash);

// The hash the index files `name` under: names that match (a-z folded) hash alike.
std::size_t roomNameHash(std::string_view name);

// Asks the memory for the slot where a lookup of `hash` starts, and, when `andName`, for the
// folded name that slot holds (its slot should be in the cache by then), so that a lookup a
// little later finds both in the cache. Changes nothing.
void prefetchLookup(const RoomIndex& index, std::size_t hash, bool andName);

}  // namespace vrdol
