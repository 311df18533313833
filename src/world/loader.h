// Building the world from an open world file.
#pragma once

#include <cstdint>
#include <string_view>

#include "commands/keywords.h"
#include "world/game.h"
#include "world/room_index.h"
#include "xml/tag_reader.h"

namespace vrdol {

// Reads the whole of `game.worldFile` into `game.roomList` and `game.hero` (reset first),
// showing the progress dots and the four counts, pausing 1.5 s and clearing the screen.
// False when the world gives the hero no starting room: then the refusal line is written and
// everything loaded is released again.
bool loadWorld(Game& game);

// A world file's number: optional leading spaces, an optional sign, then decimal digits or "$"
// and hexadecimal digits, and nothing after them; anything else is 0. A number beyond the
// 16-bit range gives the nearest end of it.
std::int16_t toNumber(std::string_view value);

// Sets the room's doors from a DOORS value: names separated by runs of spaces.
void parseDoors(std::string_view value, Room& room);

// Gives every door of every room its target: the room of that name, else the last of the list.
void resolveDoors(RoomList& rooms);

// The same, finding the targets through `index`, an index of the whole of `rooms`.
void resolveDoors(RoomList& rooms, const RoomIndex& index);

// A new room with the ROOM tag's attributes applied; `attributeTable` names the attributes.
Room createRoom(const AttributeList& attributes, const KeywordTable& attributeTable);

// A new creature with the CREATURE tag's attributes applied.
Creature createCreature(const AttributeList& attributes, const KeywordTable& attributeTable);

// A new item with the ITEM tag's attributes applied.
Item createItem(const AttributeList& attributes, const KeywordTable& attributeTable);

// Applies the HERO tag's attributes to `hero` (START looks the room up in `roomsSoFar`), then
// moves whatever the hero carries to `unlinked` and leaves every slot empty.
void fillHero(Hero& hero, const AttributeList& attributes, const KeywordTable& attributeTable,
              const RoomIndex& roomsSoFar, ItemList& unlinked);

}  // namespace vrdol
