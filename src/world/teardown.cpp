// Releasing the world along its ownership tree. Every list is emptied from its head one record
// at a time, so however long a list is, nothing recurses.
#include "world/teardown.h"

#include "text/styles.h"

namespace vrdol {

void freeHeroItems(Hero& hero) {
    for (ItemList& slot : hero.slots) {
        slot.clear();
    }
    hero.slotBonuses = {};
    hero.inventory.clear();
}

void freeWorld(Console& console, RoomList& rooms) {
    writeLineEnd(console);
    writeLabel(console, "Odstranuji herni data");
    while (!rooms.empty()) {
        Room& room = rooms.front();
        room.items.clear();
        while (!room.creatures.empty()) {
            room.creatures.front().loot.clear();
            room.creatures.pop_front();
        }
        rooms.pop_front();
        console.write(".");
    }
    console.write("ok");
}

}  // namespace vrdol
