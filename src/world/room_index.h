// Finding rooms by name in constant time, with exactly the answers of findRoomByName.
//
// The index holds pointers into a room list, so it stays valid while rooms are pushed onto
// that list (a std::forward_list never moves its records) and until a room is released.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/model.h"

namespace vrdol {

// How many bytes of a name its slot holds itself.
inline constexpr std::size_t kSlotNameBytes = 19;

// One place of the index, half a cache line and never across two. A name of at most
// kSlotNameBytes bytes is kept here, folded, so that a probe or a growth reads this line alone;
// a longer one is kept in RoomIndex::longNames, and its slot holds where.
struct alignas(32) RoomSlot {
    Room* room = nullptr;    // nullptr: a free slot
    std::uint32_t hash = 0;  // the low half of the name's roomNameHash
    std::uint8_t size = 0;   // the name's size, 255 for 255 and more
    // The name with a-z made A-Z, zeros after it; for a longer name, the first eight bytes are
    // the std::size_t that says where it starts in RoomIndex::longNames.
    std::array<char, kSlotNameBytes> folded{};
};
static_assert(sizeof(RoomSlot) == 32);

struct RoomIndex {
    std::vector<RoomSlot> slots;  // open addressing by the name's hash
    // The names longer than a slot holds, with a-z made A-Z, one after another, each after its
    // size as a std::size_t's bytes.
    std::string longNames;
    std::size_t used = 0;      // slots holding a room
    Room* fallback = nullptr;  // the answer for a name no room has: the last room of the list
    // The rooms queued by queuePushedRoom in the order they were pushed, each as the slot it
    // will fill, made while its name was still in the cache.
    std::vector<RoomSlot> queued;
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
    SLOT,  // the slot where a lookup starts, and the one after it
    NAME,  // the name that slot holds, if it is longer than a slot holds
};

// Asks the memory for what a lookup of `hash` will read at `step`, so that a lookup a little
// later finds it in the cache. Changes nothing.
void prefetchLookup(const RoomIndex& index, std::size_t hash, LookupStep step);

}  // namespace vrdol
