#include "world/room_index.h"

#include <cstdint>

#include "platform/ascii_case.h"

namespace vrdol {

namespace {

constexpr std::size_t kFirstSize = 16;

// True when `name` folded is the slot's folded name.
bool holdsName(const RoomIndex& index, const RoomSlot& slot, std::string_view name) {
    if (slot.nameSize != name.size()) {
        return false;
    }
    const char* folded = index.names.data() + slot.nameAt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (upcaseChar(name[i]) != folded[i]) {
            return false;
        }
    }
    return true;
}

// The slot holding a room named `name`, whose hash is `hash`, or the free slot where such a
// room would go.
std::size_t slotFor(const RoomIndex& index, std::string_view name, std::size_t hash) {
    const std::size_t mask = index.slots.size() - 1;
    std::size_t at = hash & mask;
    for (;;) {
        const RoomSlot& slot = index.slots[at];
        if (slot.room == nullptr || (slot.hash == hash && holdsName(index, slot, name))) {
            return at;
        }
        at = (at + 1) & mask;
    }
}

// Keeps at most half of the slots in use, so probe runs stay short. Every name in the index
// differs from the others, so a slot is moved to the first free place from its hash on.
void makeRoomForOneMore(RoomIndex& index) {
    if (!index.slots.empty() && (index.used + 1) * 2 <= index.slots.size()) {
        return;
    }
    std::vector<RoomSlot> grown(index.slots.empty() ? kFirstSize : index.slots.size() * 2);
    const std::size_t mask = grown.size() - 1;
    for (const RoomSlot& slot : index.slots) {
        if (slot.room != nullptr) {
            std::size_t at = slot.hash & mask;
            while (grown[at].room != nullptr) {
                at = (at + 1) & mask;
            }
            grown[at] = slot;
        }
    }
    index.slots = std::move(grown);
}

// Makes `slot`, a free one, hold `room` under its name.
void fillSlot(RoomIndex& index, RoomSlot& slot, std::size_t hash, Room& room) {
    slot = {hash, index.names.size(), room.name.size(), &room};
    for (char c : room.name) {
        index.names += upcaseChar(c);
    }
    ++index.used;
}

}  // namespace

void indexPushedRoom(RoomIndex& index, Room& room) {
    makeRoomForOneMore(index);
    const std::size_t hash = roomNameHash(room.name);
    RoomSlot& slot = index.slots[slotFor(index, room.name, hash)];
    if (slot.room == nullptr) {
        fillSlot(index, slot, hash, room);
    }
    slot.room = &room;  // the room nearer the head of the list wins its name
    if (index.fallback == nullptr) {
        index.fallback = &room;
    }
}

RoomIndex indexRooms(RoomList& rooms) {
    RoomIndex index;
    for (Room& room : rooms) {
        makeRoomForOneMore(index);
        const std::size_t hash = roomNameHash(room.name);
        RoomSlot& slot = index.slots[slotFor(index, room.name, hash)];
        if (slot.room == nullptr) {  // a room nearer the head keeps its name
            fillSlot(index, slot, hash, room);
        }
        index.fallback = &room;
    }
    return index;
}

std::size_t roomNameHash(std::string_view name) {
    // FNV-1a over the name with a-z folded.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(upcaseChar(c));
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash) {
    if (index.used == 0) {
        return nullptr;
    }
    Room* room = index.slots[slotFor(index, name, hash)].room;
    return room != nullptr ? room : index.fallback;
}

void prefetchLookup(const RoomIndex& index, std::size_t hash, bool andName) {
#if defined(__GNUC__) || defined(__clang__)
    if (index.slots.empty()) {
        return;
    }
    const RoomSlot& slot = index.slots[hash & (index.slots.size() - 1)];
    if (!andName) {
        __builtin_prefetch(&slot);
    } else if (slot.room != nullptr && slot.nameAt < index.names.size()) {
        __builtin_prefetch(index.names.data() + slot.nameAt);
    }
#else
    (void)index;
    (void)hash;
    (void)andName;
#endif
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name) {
    return findIndexedRoom(index, name, roomNameHash(name));
}

}  // namespace vrdol
