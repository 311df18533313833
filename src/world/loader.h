// Building the world from an open world file. The loader writes nothing to any screen: it
// tells what it does to an observer and returns its counts, and its caller shows them.
#pragma once

#include <cstdint>
#include <functional>

#include "world/arena.h"
#include "world/model.h"
#include "world/room_index.h"
#include "xml/tag_reader.h"

namespace vrdol {

// What the loader did with one tag, for a LoadObserver: the elements it built, and every
// place where it passed over, repaired or guessed at something in the file without a word.
enum class LoadEvent : std::uint8_t {
    ROOM,                    // a ROOM: `room` is the new room
    CREATURE,                // a CREATURE: `creature` is the new creature
    ITEM,                    // an ITEM: `item` is the new item
    HERO,                    // a HERO: its attributes are applied to the hero
    DESC,                    // a DESC
    WORLD,                   // a WORLD opening or self-closing tag: it sets nothing
    UNKNOWN_ELEMENT,         // no element of that name: nothing made
    CREATURE_OUTSIDE_ROOM,   // the new `creature` is in no room: it takes no part
    ITEM_OUTSIDE,            // the new `item` has no element around it: no list holds it
    ITEM_IN_ITEM,            // the new `item` is inside the item `outer`: no list holds it
    DESC_OUTSIDE,            // a DESC with no element open: it sets nothing
    AFTER_SELF_CLOSED_HERO,  // an ITEM or DESC that went to a HERO written self-closing
    CLOSE,                   // a closing tag closed the innermost open element
    CLOSE_NOTHING_OPEN,      // a closing tag other than WORLD's with nothing open
    MALFORMED_TAG,           // a malformed self-closing tag: the load stopped there
};

// One event. `tag` is the tag the loader was handling. For LoadEvent::CLOSE the records are those
// of the element closed (none for the hero); for LoadEvent::ITEM_IN_ITEM `outer` is the enclosing
// item.
struct LoadNote {
    LoadEvent event = LoadEvent::WORLD;
    const Tag* tag = nullptr;
    const Room* room = nullptr;
    const Creature* creature = nullptr;
    const Item* item = nullptr;
    const Item* outer = nullptr;
};

// Called by loadWorld with each event as it happens, in file order; the records stay where
// they are. The events of one element come right after one another.
using LoadObserver = std::function<void(const LoadNote& note)>;

struct LoadOptions {
    LoadObserver observer;          // told of every event; none when empty
    bool keepRefusedWorld = false;  // a world refused for want of a start stays loaded
    // When set, receives the index by name of the loaded rooms that gave the doors their
    // targets (an empty one when the rooms are released); it is valid while the rooms are.
    RoomIndex* roomIndex = nullptr;
};

// The elements read, wide enough for any world a file can hold.
struct LoadCounts {
    std::uint32_t rooms = 0;
    std::uint32_t creatures = 0;
    std::uint32_t items = 0;
    std::uint32_t descriptions = 0;
};

struct LoadResult {
    LoadCounts counts;
    bool malformed = false;  // the load stopped at a malformed self-closing tag
    bool hasStart = false;   // the hero has a starting room: the world can be played
};

// Reads the whole of `file` into `rooms` and `hero` (both reset first, and `arena` released)
// and gives every door its target. The records, their lists and the texts that are no views
// into the file live in `arena`, which also keeps the file's bytes when `file` holds them;
// bytes given by openDataBytes must outlive the world. When the world gives the hero no
// starting room, everything loaded is released again, unless `options` keeps it.
LoadResult loadWorld(DataFile& file, WorldArena& arena, RoomList& rooms, Hero& hero,
                     const LoadOptions& options = {});

}  // namespace vrdol
