// Building the world from an open world file.
#pragma once

#include <cstdint>
#include <string_view>

#include "world/game.h"

namespace vrdol {

// Reads the whole of `game.worldFile` into `game.roomList` and `game.hero` (reset first),
// showing the progress dots and the four counts, pausing 1.5 s and clearing the screen.
// False when the world gives the hero no starting room: then the refusal line is written and
// everything loaded is released again.
bool loadWorld(Game& game);

// A world file's number: optional leading spaces, an optional sign, then decimal digits or "$"
// and hexadecimal digits, and nothing after them; anything else is 0.
std::int16_t toNumber(std::string_view value);

// Sets the room's doors from a DOORS value: names separated by runs of spaces.
void parseDoors(std::string_view value, Room& room);

// Gives every door of every room its target: the room of that name, else the last of the list.
void resolveDoors(RoomList& rooms);

}  // namespace vrdol
