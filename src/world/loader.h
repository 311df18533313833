// Building the world from an open world file.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "text/keywords.h"
#include "world/game.h"
#include "world/room_index.h"
#include "xml/tag_reader.h"

namespace vrdol {

// What the loader did with one tag, for a LoadObserver: the elements it built, and every
// place where it passed over, repaired or guessed at something in the file without a word.
enum LoadEvent : std::uint8_t {
    LOAD_ROOM,                    // a ROOM: `room` is the new room
    LOAD_CREATURE,                // a CREATURE: `creature` is the new creature
    LOAD_ITEM,                    // an ITEM: `item` is the new item
    LOAD_HERO,                    // a HERO: its attributes are applied to the hero
    LOAD_DESC,                    // a DESC
    LOAD_WORLD,                   // a WORLD opening or self-closing tag: it sets nothing
    LOAD_UNKNOWN_ELEMENT,         // no element of that name: the error line, nothing made
    LOAD_CREATURE_OUTSIDE_ROOM,   // the new `creature` is in no room: it takes no part
    LOAD_ITEM_OUTSIDE,            // the new `item` has no element around it: no list holds it
    LOAD_ITEM_IN_ITEM,            // the new `item` is inside the item `outer`: no list holds it
    LOAD_DESC_OUTSIDE,            // a DESC with no element open: it sets nothing
    LOAD_AFTER_SELF_CLOSED_HERO,  // an ITEM or DESC that went to a HERO written self-closing
    LOAD_CLOSE,                   // a closing tag closed the innermost open element
    LOAD_CLOSE_NOTHING_OPEN,      // a closing tag other than WORLD's with nothing open
    LOAD_MALFORMED_TAG,           // a malformed self-closing tag: the load stopped there
};

// One event. `tag` is the tag the loader was handling. For LOAD_CLOSE the records are those of
// the element closed (none for the hero); for LOAD_ITEM_IN_ITEM `outer` is the enclosing item.
struct LoadNote {
    LoadEvent event = LOAD_WORLD;
    const Tag* tag = nullptr;
    const Room* room = nullptr;
    const Creature* creature = nullptr;
    const Item* item = nullptr;
    const Item* outer = nullptr;
};

// Called by loadWorld with each event as it happens; the records stay where they are.
using LoadObserver = std::function<void(const LoadNote& note)>;

// How loadWorld runs: the game passes none of this.
struct LoadOptions {
    LoadObserver observer;          // told of every event; none when empty
    bool keepRefusedWorld = false;  // a world refused for want of a start stays loaded
};

// Reads the whole of `game.worldFile` into `game.roomList` and `game.hero` (reset first),
// showing the progress dots and the four counts, pausing 1.5 s and clearing the screen.
// False when the world gives the hero no starting room: then the refusal line is written and
// everything loaded is released again, unless `options` keeps it.
bool loadWorld(Game& game, const LoadOptions& options = {});

// A world file's number as written, before it is fitted into a field: optional leading spaces,
// an optional sign, then decimal digits or "$" and hexadecimal digits, and nothing after them.
struct WorldNumber {
    bool valid = false;      // false when the value is no number at all (read as 0)
    std::int64_t value = 0;  // stops growing far beyond every field's range
};
WorldNumber readWorldNumber(std::string_view value);

// The number of a world file's value fitted into 16 bits: 0 when it is no number, the nearest
// end of the range when it lies beyond it.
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
