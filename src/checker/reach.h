// Which rooms the player can reach from the start through doors, and which of them a door
// leads into.
#pragma once

#include <cstdint>
#include <vector>

#include "checker/finding.h"
#include "checker/load_check.h"
#include "checker/room_set.h"

namespace vrdol {

// The rooms a player can be in from `start` (ROOM_REACHED), and those among them entered
// through a door (ROOM_ENTERED_BY_DOOR); room for `rooms` rooms is made at once.
RoomSet reachFrom(const Room& start, std::size_t rooms);

// The rooms the player can reach from the start through doors (marked ROOM_REACHED); none when
// there is no start.
RoomSet reachableRooms(const CheckedWorld& world);

// The marks of each of `rooms` in `reach`, in their order.
std::vector<std::uint8_t> marksInOrder(const RoomSet& reach, const std::vector<const Room*>& rooms);

// The finding for `room` when the player never reaches it; `marks` are its reach marks.
void checkReached(const CheckedWorld& world, const Room& room, std::uint8_t marks,
                  std::vector<Finding>& findings);

}  // namespace vrdol
