// A room's doors: their names from the DOORS value, and their targets once all rooms are read.
#pragma once

#include <cstddef>
#include <string_view>

#include "world/model.h"
#include "world/room_index.h"

namespace vrdol {

// How many doors a DOORS value names, counting the empty names that spaces at its ends make
// and the names past the last door a room can have.
std::size_t namedDoorCount(std::string_view value);

// Sets the room's doors from a DOORS value: names separated by runs of spaces. The names are
// views into `value`, which must live as long as the room.
void parseDoors(std::string_view value, Room& room);

// Gives every door of every room its target: the room of that name, else the last of the list.
void resolveDoors(RoomList& rooms);

// The same, finding the targets through `index`, an index of the whole of `rooms`.
void resolveDoors(RoomList& rooms, const RoomIndex& index);

}  // namespace vrdol
