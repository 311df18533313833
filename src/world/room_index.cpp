#include "world/room_index.h"

#include <cstdint>

namespace vrdol {

namespace {

constexpr std::size_t kFirstSize = 16;

char foldLetter(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// FNV-1a over the name with a-z folded, so names that match hash alike.
std::size_t foldedHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(foldLetter(c));
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool sameFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldLetter(a[i]) != foldLetter(b[i])) {
            return false;
        }
    }
    return true;
}

// The slot holding a room named `name`, or the free slot where such a room would go.
std::size_t slotFor(const std::vector<Room*>& slots, std::string_view name) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = foldedHash(name) & mask;
    while (slots[slot] != nullptr && !sameFolded(slots[slot]->name, name)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

// Keeps at most half of the slots in use, so probe runs stay short.
void makeRoomForOneMore(RoomIndex& index) {
    if (!index.slots.empty() && (index.used + 1) * 2 <= index.slots.size()) {
        return;
    }
    std::vector<Room*> grown(index.slots.empty() ? kFirstSize : index.slots.size() * 2, nullptr);
    for (Room* room : index.slots) {
        if (room != nullptr) {
            grown[slotFor(grown, room->name)] = room;
        }
    }
    index.slots = std::move(grown);
}

}  // namespace

void indexPushedRoom(RoomIndex& index, Room& room) {
    makeRoomForOneMore(index);
    Room*& slot = index.slots[slotFor(index.slots, room.name)];
    if (slot == nullptr) {
        ++index.used;
    }
    slot = &room;
    if (index.fallback == nullptr) {
        index.fallback = &room;
    }
}

RoomIndex indexRooms(RoomList& rooms) {
    RoomIndex index;
    for (Room& room : rooms) {
        makeRoomForOneMore(index);
        Room*& slot = index.slots[slotFor(index.slots, room.name)];
        if (slot == nullptr) {  // a room nearer the head keeps its name
            slot = &room;
            ++index.used;
        }
        index.fallback = &room;
    }
    return index;
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name) {
    if (index.used == 0) {
        return nullptr;
    }
    Room* room = index.slots[slotFor(index.slots, name)];
    return room != nullptr ? room : index.fallback;
}

}  // namespace vrdol
