// Finding, adding, removing and moving the records of the world's lists. Names match when
// upcaseText of both is the same whole text; lookups return the first match in list order.
#pragma once

#include <string_view>

#include "world/model.h"

namespace vrdol {

// Puts `room` at the front of `list` and returns it there.
Room& pushRoom(Room&& room, RoomList& list);

// The first room named `name`; when none is, the last room of the list; nullptr only when
// the list is empty.
Room* findRoomByName(std::string_view name, RoomList& list);

// The first item named `name`, or nullptr.
Item* findItem(std::string_view name, ItemList& list);

// Puts `item` at the front of `list` and returns it there.
Item& pushItem(Item&& item, ItemList& list);

// Moves every item of `chain`, in its order, after the last item of `list`; `chain` ends empty.
void appendItems(ItemList& chain, ItemList& list);

// Moves `item`, which must be in `from`, to the front of `to`; the others keep their order.
void moveItem(const Item& item, ItemList& from, ItemList& to);

// Removes `item`, which must be in `list`, and destroys it.
void eraseItem(const Item& item, ItemList& list);

// The first creature named `name`, or nullptr.
Creature* findCreature(std::string_view name, CreatureList& list);

// Puts `creature` at the front of `list` and returns it there.
Creature& pushCreature(Creature&& creature, CreatureList& list);

// Removes `creature`, which must be in `list`, and destroys it.
void eraseCreature(const Creature& creature, CreatureList& list);

}  // namespace vrdol
