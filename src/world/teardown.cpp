// Releasing the world along its ownership tree. Every list is emptied from its head one record
// at a time, so however long a list is, nothing recurses.
#include "world/teardown.h"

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
    Released released;
    while (!rooms.empty()) {
        Room& room = rooms.front();
        released.items += release(room.items);
        while (!room.creatures.empty()) {
            released.items += release(room.creatures.front().loot);
            room.creatures.pop_front();
            ++released.creatures;
        }
        rooms.pop_front();
        ++released.rooms;
        console.write(".");
    }
    console.write("ok");
    return released;
}

}  // namespace vrdol
