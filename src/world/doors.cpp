#include "world/doors.h"

#include <algorithm>

namespace vrdol {

std::size_t namedDoorCount(std::string_view value) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == ' ' && (i == 0 || value[i - 1] != ' ')) {
            ++count;
        }
    }
    return count;
}

void parseDoors(std::string_view value, Room& room) {
    std::vector<Door> doors;
    // Exactly the doors in use: a huge world stays small.
    doors.reserve(std::min(namedDoorCount(value), kMaxDoors));
    doors.emplace_back();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != ' ') {
            doors.back().name += value[i];
        } else if (i == 0 || value[i - 1] != ' ') {
            if (doors.size() == kMaxDoors) {
                break;  // the names after the last door a room can have are dropped
            }
            doors.emplace_back();
        }
    }
    room.doors = std::move(doors);
}

void resolveDoors(RoomList& rooms, const RoomIndex& index) {
    for (Room& room : rooms) {
        for (Door& door : room.doors) {
            door.target = findIndexedRoom(index, door.name);
        }
    }
}

void resolveDoors(RoomList& rooms) {
    resolveDoors(rooms, indexRooms(rooms));
}

}  // namespace vrdol
