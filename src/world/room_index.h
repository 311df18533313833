// Finding rooms by name in constant time, with exactly the answers of findRoomByName.
//
// The index holds pointers into a room list, so it stays valid while rooms are pushed onto
// that list (a std::forward_list never moves its records) and until a room is released.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/model.h"

namespace vrdol {

// One place of the index. The name's hash is kept here and its folded copy in the index, so
// that a probe and a rehash never reach into a room: in a large world the rooms are far apart
// in memory.
struct RoomSlot {
    std::size_t hash = 0;
    std::size_t nameAt = 0;  // where the folded name's entry starts in RoomIndex::names
    Room* room = nullptr;    // nullptr: a free slot
};

struct RoomIndex {
    std::vector<RoomSlot> slots;  // open addressing by the name's hash
    // The folded names of the indexed and queued rooms, one after another, each after its size
    // in 7-bit groups (a byte with the top bit set says another group follows).
    std::string names;
    std::size_t used = 0;      // slots holding a room
    Room* fallback = nullptr;  // the answer for a name no room has: the last room of the list
    // Rooms queued by queuePushedRoom in the order they were pushed; their names, folded while
    // they were still in the cache, are the last entries of `names`, from queuedNamesAt on.
    std::vector<Room*> queued;
    std::size_t queuedNamesAt = 0;
};

// Adds `room`, just pushed onto the front of the indexed list: it replaces a room of the same
// name, and becomes the fallback when it is the first room indexed.
void indexPushedRoom(RoomIndex& index, Room& room);

// Notes `room`, just pushed onto the front of the indexed list, for the next indexQueuedRooms;
// until then lookups do not see it.
void queuePushedRoom(RoomIndex& index, Room& room);

// Adds the queued rooms as indexPushedRoom would one by one, in the order they were pushed,
// but growing the slots at most once and asking the memory for each slot ahead of its use.
void indexQueuedRooms(RoomIndex& index);

// An index of the whole of `rooms`.
RoomIndex indexRooms(RoomList& rooms);

// The room findRoomByName gives for `name` in the indexed list: the first of that name, else
// the last room of the list; nullptr only when no room is indexed. Queued rooms count only
// once they are indexed.
Room* findIndexedRoom(const RoomIndex& index, std::string_view name);

// The same for a name whose roomNameHash is `hash`, worked out before.
Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash);

// The hash the index files `name` under: names that match (a-z folded) hash alike.
std::size_t roomNameHash(std::string_view name);

// What prefetchLookup asks for: the second step reads what the first brought in.
enum class LookupStep : std::uint8_t {
    SLOT,  // the slot where a lookup starts
    NAME,  // the folded name that slot holds, if its hash is the same
};

// Asks the memory for what a lookup of `hash` will read at `step`, so that a lookup a little
// later finds it in the cache. Changes nothing.
void prefetchLookup(const RoomIndex& index, std::size_t hash, LookupStep step);

}  // namespace vrdol
