// The loaded world as a whole: where the hero starts, where the doors lead, which rooms and
// goals the player can reach; and every finding sorted for the author.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/finding.h"
#include "checker/load_check.h"
#include "checker/room_set.h"

namespace vrdol {

// The findings about the loaded world as a whole: the start, doors, room names, reachability,
// goals and fights that cannot end.
void checkWorldShape(const CheckedWorld& world, std::vector<Finding>& findings);

// Everything wrong with a loaded world, the loader's findings included, sorted by position.
std::vector<Finding> checkWorld(const CheckedWorld& world);

// One finding as "FILE:LINE:COLUMN: error: message" (or "warning").
std::string formatFinding(std::string_view file, const Finding& finding);

// The rooms the player can reach from the start through doors (marked ROOM_REACHED); none when
// there is no start.
RoomSet reachableRooms(const CheckedWorld& world);

// The rooms of the world in file order (the room list holds them in reverse).
std::vector<const Room*> roomsInFileOrder(const CheckedWorld& world);

// Where a record's tag stands; line 0 when the record has none.
TextPosition positionOf(const CheckedWorld& world, const Room* room);
TextPosition positionOf(const CheckedWorld& world, const Creature* creature);
TextPosition positionOf(const CheckedWorld& world, const Item* item);

}  // namespace vrdol
