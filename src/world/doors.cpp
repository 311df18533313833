#include "world/doors.h"

#include <algorithm>
#include <vector>

#include "world/prefetch.h"

namespace vrdol {

namespace {

// Calls `take(name)` for each name of a DOORS value in order, until `take` answers false. The
// names are separated by runs of spaces, so a space at either end makes an empty name there.
template <class Take>
void forEachDoorName(std::string_view value, Take take) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(value.find(' ', start), value.size());
        if (!take(value.substr(start, end - start)) || end == value.size()) {
            return;
        }
        start = std::min(value.find_first_not_of(' ', end), value.size());
    }
}

}  // namespace

std::size_t namedDoorCount(std::string_view value) {
    std::size_t count = 0;
    forEachDoorName(value, [&count](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

void parseDoors(std::string_view value, Room& room) {
    DoorList doors(room.doors.get_allocator());
    // Exactly the doors in use: a huge world stays small.
    doors.reserve(std::min(namedDoorCount(value), kMaxDoors));
    // The names after the last door a room can have are dropped. Each name is a view into the
    // value, hashed once here for the door targets.
    forEachDoorName(value, [&doors](std::string_view name) {
        doors.push_back(Door{name, nullptr, roomNameHash(name)});
        return doors.size() < kMaxDoors;
    });
    room.doors = std::move(doors);
}

void resolveDoors(const std::vector<Door*>& doors, const RoomIndex& index) {
    // In a large world the doors, their names in the file, the index's slots and its names are
    // all far beyond the cache, and a lookup would wait for each in turn; so each is asked for
    // some doors ahead: the door, then its name and slot, then the slot's name.
    constexpr std::size_t kDoorAhead = 32;
    constexpr std::size_t kSlotAhead = 16;
    constexpr std::size_t kNameAhead = 8;
    const std::size_t count = doors.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kDoorAhead < count) {
            prefetch(doors[i + kDoorAhead]);
        }
        if (i + kSlotAhead < count) {
            const Door& ahead = *doors[i + kSlotAhead];
            prefetch(ahead.name.data());
            prefetchLookup(index, ahead.hash, LookupStep::SLOT);
        }
        if (i + kNameAhead < count) {
            prefetchLookup(index, doors[i + kNameAhead]->hash, LookupStep::NAME);
        }
        Door& door = *doors[i];
        door.target = findIndexedRoom(index, door.name, door.hash);
    }
}

void resolveDoors(RoomList& rooms, const RoomIndex& index) {
    std::vector<Door*> doors;
    for (Room& room : rooms) {
        for (Door& door : room.doors) {
            doors.push_back(&door);
        }
    }
    resolveDoors(doors, index);
}

void resolveDoors(RoomList& rooms) {
    resolveDoors(rooms, indexRooms(rooms));
}

}  // namespace vrdol
