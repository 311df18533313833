// Views of an item, of the hero's inventory and of the character sheet. None changes anything.
#pragma once

#include <string_view>

#include "world/game.h"

namespace vrdol {

// Prints one item: name, description (not for a goal item), non-zero bonuses, "neda se sebrat".
void describeItem(Console& console, const Item& item);

// The examine command: the named item lying in the hero's room.
void examineItem(Game& game, std::string_view argument);

// The inventory command: every carried item.
void showInventory(Game& game);

// The character sheet command.
void showCharacter(Game& game);

}  // namespace vrdol
