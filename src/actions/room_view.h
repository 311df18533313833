// What the hero sees of a room, and going through its doors.
#pragma once

#include <string_view>

#include "world/game.h"

namespace vrdol {

// Prints the room: name, doors, description, and the items and creatures noticed on this
// look. Draws exactly one random(101) before printing anything.
void describeRoom(Game& game, const Room& room);

// The target of the first door of `room` named `name`, or nullptr.
Room* findDoorTarget(std::string_view name, const Room& room);

// The go command: through the named door of the hero's room; entering a goal room wins.
void moveThroughDoor(Game& game, std::string_view argument);

}  // namespace vrdol
