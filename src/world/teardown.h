// Releasing the world at the end of a game.
#pragma once

#include <cstddef>

#include "platform/console.h"
#include "world/model.h"

namespace vrdol {

// How many records a teardown released.
struct Released {
    std::size_t rooms = 0;
    std::size_t creatures = 0;
};

// Releases the items of the hero's slots and inventory, and returns how many; prints nothing.
std::size_t freeHeroItems(Hero& hero);

// Releases every room with all it holds, showing "Odstranuji herni data", a dot per room, "ok",
// and returns how many rooms and creatures it released; `rooms` is left empty. Records of the
// world's arena are left to it, and give their memory back when the arena is released.
Released freeWorld(Console& console, RoomList& rooms);

}  // namespace vrdol
