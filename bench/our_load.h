// The game's own way of reading a world, from the open stream to the released world.
#pragma once

#include <istream>

#include "platform/console.h"

namespace vrdol::bench {

// Reads the world on `in` exactly as a new game does (tag reader, loader, door targets), then
// releases it as the end of a game does. False when the world gave the hero no starting room.
bool loadAndRelease(Console& console, std::istream& in);

}  // namespace vrdol::bench
