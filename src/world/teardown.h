// Releasing the world at the end of a game.
#pragma once

#include "platform/console.h"
#include "world/model.h"

namespace vrdol {

// Releases the items of the hero's slots and inventory; prints nothing.
void freeHeroItems(Hero& hero);

// Releases every room with all it holds, showing "Odstranuji herni data", a dot per room, "ok".
void freeWorld(Console& console, RoomList& rooms);

}  // namespace vrdol
