// The game's own way of reading a world, from the open stream to the released world.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace vrdol::bench {

// Reads the world in `bytes` exactly as a new game reads its file once it is in memory (tag
// reader, loader, door targets), then releases it as the end of a game does. False when the
// world gave the hero no starting room.
bool loadAndRelease(Console& console, std::string_view bytes);

// The same for the world file at `path`, read whole from the disk first as the game reads it.
// False also when the file cannot be read.
bool loadFileAndRelease(Console& console, const std::string& path);

}  // namespace vrdol::bench
