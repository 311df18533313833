// Finding rooms by name in constant time, with exactly the answers of findRoomByName.
//
// The index holds pointers into a room list, so it stays valid while rooms are pushed onto
// that list (a std::forward_list never moves its records) and until a room is released.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "world/model.h"
#include "world/prefetch.h"
#include "world/room_name.h"

namespace vrdol {

// One place of the index, half a cache line and never across two. A name of at most
// kWordedNameBytes bytes is kept here, folded, so that a probe or a growth reads this line
// alone; a longer one is read from the room. Only `room` is set when a slot is made: the rest
// is written when a room takes it.
struct alignas(32) RoomSlot {
    RoomSlot() {}  // user-provided, so that the slots of a new array are not cleared first

    Room* room = nullptr;  // nullptr: a free slot
    std::uint32_t hash;    // the name's roomNameHash
    std::uint8_t size;     // the name's size, 255 for 255 and more
    NameWords words;       // the name's foldedWords, when it has at most kWordedNameBytes
};
static_assert(sizeof(RoomSlot) == 32);

struct RoomIndex {
    std::vector<RoomSlot> slots;  // open addressing by the top bits of the name's hash
    unsigned shift = 32;          // how far a hash is shifted down to give its slot
    std::size_t used = 0;         // slots holding a room
    Room* fallback = nullptr;     // the answer for a name no room has: the last room of the list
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
inline Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash);

// The same for a name whose roomNameHash is `hash` and, when it has at most kWordedNameBytes
// bytes, whose foldedWords are `folded`: a slot is matched by its words, and the name's bytes
// are read only when it is longer.
inline Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash,
                             const NameWords& folded);

// What prefetchLookup asks for: the second step reads what the first brought in.
enum class LookupStep : std::uint8_t {
    SLOT,  // the slot where a lookup starts, and the one after it
    NAME,  // the room that slot holds, if its name is longer than a slot holds
};

// Asks the memory for what a lookup of `hash` will read at `step`, so that a lookup a little
// later finds it in the cache. Changes nothing.
inline void prefetchLookup(const RoomIndex& index, std::size_t hash, LookupStep step);

// The slot where a lookup of `hash` starts in slots that a hash is shifted down by `shift` to
// pick: the top bits of the hash pick it.
inline std::size_t firstSlot(std::uint32_t hash, unsigned shift) {
    return static_cast<std::size_t>(std::uint64_t{hash} >> shift);
}

// True when `slot`, whose hash and size are those of `name`, a name longer than
// kWordedNameBytes, holds `name` with a-z folded.
bool holdsLongName(const RoomSlot& slot, std::string_view name);

// True when `slot`, whose hash and size are those of `name`, holds `name`, whose foldedWords
// are `folded` when it has at most kWordedNameBytes bytes.
inline bool holdsName(const RoomSlot& slot, std::string_view name, const NameWords& folded) {
    return name.size() <= kWordedNameBytes ? slot.words == folded : holdsLongName(slot, name);
}

// What a run of lookups reads of an index, copied out of it once: the loop that makes them
// stores a door target between two, and a compiler that cannot tell those stores from the
// index would read the index again for every lookup.
struct RoomLookup {
    const RoomSlot* slots;
    std::size_t mask;  // the number of slots less one
    unsigned shift;
    Room* fallback;
};

// The lookup of `index`, which holds a room.
inline RoomLookup lookupOf(const RoomIndex& index) {
    return {index.slots.data(), index.slots.size() - 1, index.shift, index.fallback};
}

// The room findIndexedRoom gives for `name`, whose roomNameHash is `hash` and foldedWords
// `folded` when it has at most kWordedNameBytes bytes. Inline, as the loader makes one for
// every door of the world.
inline Room* findRoom(const RoomLookup& lookup, std::string_view name, std::size_t hash,
                      const NameWords& folded) {
    const auto full = static_cast<std::uint32_t>(hash);
    const auto size = static_cast<std::uint8_t>(name.size() < 255 ? name.size() : 255);
    for (std::size_t at = firstSlot(full, lookup.shift);; at = (at + 1) & lookup.mask) {
        const RoomSlot& slot = lookup.slots[at];
        if (slot.room == nullptr) {
            return lookup.fallback;
        }
        if (slot.hash == full && slot.size == size && holdsName(slot, name, folded)) {
            return slot.room;
        }
    }
}

// Asks the memory for the slot where a lookup of `hash` starts, and the one after it.
inline void prefetchSlots(const RoomLookup& lookup, std::size_t hash) {
    const RoomSlot* slot = lookup.slots + firstSlot(static_cast<std::uint32_t>(hash), lookup.shift);
    prefetch(slot);
    prefetch(slot + 1);  // where a probe goes on: on the next cache line for an odd slot
}

inline Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash,
                             const NameWords& folded) {
    return index.used == 0 ? nullptr : findRoom(lookupOf(index), name, hash, folded);
}

inline Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash) {
    const NameWords folded = name.size() <= kWordedNameBytes ? foldedWords(name) : NameWords{0, 0};
    return findIndexedRoom(index, name, hash, folded);
}

inline void prefetchLookup(const RoomIndex& index, std::size_t hash, LookupStep step) {
    if (index.slots.empty()) {
        return;
    }
    const RoomLookup lookup = lookupOf(index);
    if (step == LookupStep::SLOT) {
        prefetchSlots(lookup, hash);
        return;
    }
    const auto full = static_cast<std::uint32_t>(hash);
    const RoomSlot& slot = lookup.slots[firstSlot(full, lookup.shift)];
    if (slot.room != nullptr && slot.hash == full && slot.size > kWordedNameBytes) {
        prefetch(slot.room);
    }
}

}  // namespace vrdol
