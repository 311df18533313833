#include "world/room_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "world/prefetch.h"

namespace vrdol {

namespace {

constexpr std::size_t kFirstSize = 16;

// How many rooms the queue has room for when its first is queued: enough for a world of a few
// hundred rooms without the queue growing, and little memory for one of a few.
constexpr std::size_t kFirstQueue = 256;

// How many queued rooms ahead of the one being indexed have their slot asked for: in a large
// world the slots are far beyond the cache and each one a miss.
constexpr std::size_t kSlotAhead = 16;

// The byte a slot keeps for a name of `size` bytes.
std::uint8_t sizeByte(std::size_t size) {
    return static_cast<std::uint8_t>(std::min<std::size_t>(size, 255));
}

// True when the slots `held` and `queued`, of one hash and size, hold the same name.
bool sameName(const RoomSlot& held, const RoomSlot& queued) {
    return queued.size > kWordedNameBytes ? holdsLongName(held, queued.room->name)
                                          : held.words == queued.words;
}

// The slot holding a room of the name `queued` holds, or the free slot where it would go.
std::size_t slotFor(const RoomIndex& index, const RoomSlot& queued) {
    const std::size_t mask = index.slots.size() - 1;
    for (std::size_t at = firstSlot(queued.hash, index.shift);; at = (at + 1) & mask) {
        const RoomSlot& slot = index.slots[at];
        if (slot.room == nullptr ||
            (slot.hash == queued.hash && slot.size == queued.size && sameName(slot, queued))) {
            return at;
        }
    }
}

// Makes the slots many enough for `rooms` rooms with at most half of them in use, so probe
// runs stay short, in one step however many rooms that adds. Every name in the index differs
// from the others, so a slot is moved to the first free place from its hash on.
void makeRoomFor(RoomIndex& index, std::size_t rooms) {
    std::size_t size = std::max(index.slots.size(), kFirstSize);
    while (rooms * 2 > size) {
        size *= 2;
    }
    if (size == index.slots.size()) {
        return;
    }
    std::vector<RoomSlot> old = std::move(index.slots);
    index.slots = std::vector<RoomSlot>(size);
    index.shift = 32 - static_cast<unsigned>(std::countr_zero(size));
    const std::size_t mask = size - 1;
    for (const RoomSlot& slot : old) {
        if (slot.room != nullptr) {
            std::size_t at = firstSlot(slot.hash, index.shift);
            while (index.slots[at].room != nullptr) {
                at = (at + 1) & mask;
            }
            index.slots[at] = slot;
        }
    }
}

// Files `queued`, a room pushed after every indexed one: it replaces a room of the same name.
void place(RoomIndex& index, const RoomSlot& queued) {
    RoomSlot& slot = index.slots[slotFor(index, queued)];
    if (slot.room == nullptr) {
        ++index.used;
    }
    slot = queued;
}

}  // namespace

void queuePushedRoom(RoomIndex& index, Room& room) {
    const std::string_view name = room.name;
    if (index.queued.capacity() == 0) {
        index.queued.reserve(kFirstQueue);
    }
    RoomSlot& slot = index.queued.emplace_back();
    slot.room = &room;
    slot.size = sizeByte(name.size());
    if (name.size() > kWordedNameBytes) {
        slot.hash = longNameHash(name);
        slot.words = {0, 0};
        return;
    }
    slot.words = foldedWords(name);
    slot.hash = wordedNameHash(slot.words, name.size());
}

void indexQueuedRooms(RoomIndex& index) {
    const std::size_t count = index.queued.size();
    if (count == 0) {
        return;
    }
    makeRoomFor(index, index.used + count);
    for (std::size_t i = 0; i < std::min(count, kSlotAhead); ++i) {
        prefetch(&index.slots[firstSlot(index.queued[i].hash, index.shift)]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kSlotAhead < count) {
            prefetch(&index.slots[firstSlot(index.queued[i + kSlotAhead].hash, index.shift)]);
        }
        place(index, index.queued[i]);
    }
    if (index.fallback == nullptr) {
        index.fallback = index.queued.front().room;
    }
    index.queued = {};  // its memory too: a huge world has none to spare
}

void indexPushedRoom(RoomIndex& index, Room& room) {
    queuePushedRoom(index, room);
    indexQueuedRooms(index);
}

RoomIndex indexRooms(RoomList& rooms) {
    std::vector<Room*> inFileOrder;
    for (Room& room : rooms) {
        inFileOrder.push_back(&room);
    }
    RoomIndex index;
    // The last room of the list was pushed first.
    for (auto room = inFileOrder.rbegin(); room != inFileOrder.rend(); ++room) {
        queuePushedRoom(index, **room);
    }
    indexQueuedRooms(index);
    return index;
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name) {
    return findIndexedRoom(index, name, roomNameHash(name));
}

bool holdsLongName(const RoomSlot& slot, std::string_view name) {
    const std::string_view held = slot.room->name;
    return held.size() == name.size() && sameFoldedBytes(held.data(), name.data(), name.size());
}

}  // namespace vrdol
