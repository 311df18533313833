// Releasing the world. The records of a loaded world are its arena's and own nothing outside
// it, so the teardown leaves them to the arena's release, which gives them back all at once:
// it walks the room list for its dots and the rooms' creatures for their loot, but never the
// item lists. Only lists whose records came from the heap (records made by hand) are emptied,
// from their head one record at a time, so however long a list is, nothing recurses.
#include "world/teardown.h"

#include <string_view>

#include "text/styles.h"

namespace vrdol {

namespace {

// Empties `list` and returns how many records it held.
template <class List>
std::size_t release(List& list) {
    std::size_t count = 0;
    while (!list.empty()) {
        list.pop_front();
        ++count;
    }
    return count;
}

// True when the records of `records` are `arena`'s, which gives them back itself.
template <class Records>
bool inArena(const Records& records, const WorldArena* arena) {
    return arena != nullptr && records.get_allocator().arena == arena;
}

// Empties the lists of `room` whose records are not `arena`'s, and frees its doors when they
// are not, so that nothing of the room owns memory outside the arena; returns how many
// creatures the room held.
std::size_t releaseOutside(Room& room, const WorldArena* arena) {
    std::size_t creatures = 0;
    if (inArena(room.creatures, arena)) {
        for (Creature& creature : room.creatures) {
            if (!inArena(creature.loot, arena)) {
                release(creature.loot);
            }
            ++creatures;
        }
    } else {
        creatures = release(room.creatures);  // a creature released releases its loot
    }
    if (!inArena(room.items, arena)) {
        release(room.items);
    }
    if (!inArena(room.doors, arena)) {
        DoorList().swap(room.doors);
    }
    return creatures;
}

// Writes `count` dots, many at a time, as `count` single dots would show.
void writeDots(Console& console, std::size_t count) {
    constexpr std::string_view kDots =
        "................................................................";
    while (count > 0) {
        const std::size_t now = count < kDots.size() ? count : kDots.size();
        console.write(kDots.substr(0, now));
        count -= now;
    }
}

}  // namespace

std::size_t freeHeroItems(Hero& hero) {
    std::size_t items = 0;
    for (ItemList& slot : hero.slots) {
        items += release(slot);
    }
    return items + release(hero.inventory);
}

Released freeWorld(Console& console, RoomList& rooms) {
    writeLineEnd(console);
    writeLabel(console, "Odstranuji herni data");
    WorldArena* const arena = rooms.get_allocator().arena;
    Released released;
    for (Room& room : rooms) {
        released.creatures += releaseOutside(room, arena);
        ++released.rooms;
    }
    if (arena != nullptr) {
        arena->leave(rooms);
    } else {
        release(rooms);
    }
    writeDots(console, released.rooms);
    console.write("ok");
    return released;
}

}  // namespace vrdol
