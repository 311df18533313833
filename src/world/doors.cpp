#include "world/doors.h"

#include <array>
#include <vector>

#include "world/prefetch.h"
#include "xml/byte_scan.h"

namespace vrdol {

namespace {

// Calls `take(name)` for each name of a DOORS value in order, until `take` answers false. The
// names are separated by runs of spaces, so a space at either end makes an empty name there.
// A name's end is found many bytes a step; the spaces after it, most often one, a byte a step.
template <class Take>
void forEachDoorName(std::string_view value, Take take) {
    const char* at = value.data();
    const char* const end = at + value.size();
    for (;;) {
        const char* space = findAny<' '>(at, end);
        if (!take(std::string_view(at, static_cast<std::size_t>(space - at))) || space == end) {
            return;
        }
        at = space + 1;
        while (at < end && *at == ' ') {
            ++at;
        }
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
    // One pass over the value splits it and hashes each name while its bytes are at hand; the
    // names after the last door a room can have are not read at all. The list then takes
    // exactly the doors in use, so that a huge world stays small.
    std::array<Door, kMaxDoors> doors;
    std::size_t count = 0;
    forEachDoorName(value, [&doors, &count](std::string_view name) {
        doors[count++] = Door{name, nullptr, roomNameHash(name)};
        return count < kMaxDoors;
    });
    room.doors = DoorList(doors.begin(), doors.begin() + static_cast<std::ptrdiff_t>(count),
                          room.doors.get_allocator());
}

void resolveDoors(const std::vector<Door*>& doors, const RoomIndex& index) {
    // In a large world the doors, their names in the file and the index's slots are all far
    // beyond the cache, and a lookup would wait for each in turn; so each is asked for some
    // doors ahead: the door, then its name and slot. A slot holds all but a long name itself.
    constexpr std::size_t kDoorAhead = 64;
    constexpr std::size_t kSlotAhead = 32;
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
