// Applying a tag's attributes to a new record or to the hero, by the attribute table.
#pragma once

#include "world/arena.h"
#include "world/model.h"
#include "world/room_index.h"
#include "xml/tag_reader.h"

namespace vrdol {

// Applies the ROOM tag's attributes to `room`, a new room: its texts are views of the
// attribute values, and its doors take their memory as its door list does.
void fillRoom(Room& room, const AttributeList& attributes);

// Applies the CREATURE tag's attributes to `creature`, a new creature.
void fillCreature(Creature& creature, const AttributeList& attributes);

// Applies the ITEM tag's attributes to `item`, a new item.
void fillItem(Item& item, const AttributeList& attributes);

// A new room with the ROOM tag's attributes applied; its lists and doors take their memory
// from `arena` when one is given. Its texts are views of the attribute values.
Room createRoom(const AttributeList& attributes, WorldArena* arena = nullptr);

// A new creature with the CREATURE tag's attributes applied; its loot list takes its memory
// from `arena` when one is given.
Creature createCreature(const AttributeList& attributes, WorldArena* arena = nullptr);

// A new item with the ITEM tag's attributes applied.
Item createItem(const AttributeList& attributes);

// Applies the HERO tag's attributes to `hero` (START looks the room up in `roomsSoFar`), then
// moves whatever the hero carries to `unlinked` and leaves every slot empty.
void fillHero(Hero& hero, const AttributeList& attributes, const RoomIndex& roomsSoFar,
              ItemList& unlinked);

}  // namespace vrdol
