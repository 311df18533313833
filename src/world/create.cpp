// Applying a tag's attributes to a new record or to the hero, by the steps of fill.h.
#include "world/create.h"

#include <algorithm>
#include <span>

#include "world/attributes.h"
#include "world/fill.h"
#include "world/room_index.h"

namespace vrdol {

void fillRoom(Room& room, const AttributeList& attributes) {
    fillRecord<ELEMENT_ROOM>(room, attributes);
}

void fillCreature(Creature& creature, const AttributeList& attributes) {
    fillRecord<ELEMENT_CREATURE>(creature, attributes);
}

void fillItem(Item& item, const AttributeList& attributes) {
    fillRecord<ELEMENT_ITEM>(item, attributes);
}

Room createRoom(const AttributeList& attributes, WorldArena* arena) {
    Room room{RecordAllocator<Room>(arena)};
    fillRoom(room, attributes);
    return room;
}

Creature createCreature(const AttributeList& attributes, WorldArena* arena) {
    Creature creature{RecordAllocator<Creature>(arena)};
    fillCreature(creature, attributes);
    return creature;
}

Item createItem(const AttributeList& attributes) {
    Item item;
    fillItem(item, attributes);
    return item;
}

void fillHero(Hero& hero, const AttributeList& attributes, const RoomIndex& roomsSoFar,
              ItemList& unlinked) {
    fillRecord<ELEMENT_HERO>(hero, attributes);
    const std::size_t count = std::min(attributes.count, kMaxAttributes);
    for (const TagAttribute& attribute : std::span(attributes.entries).first(count)) {
        if (readAttributeCode<ELEMENT_HERO>(attribute.name) == ATTR_START) {
            hero.room = findIndexedRoom(roomsSoFar, attribute.value);
        }
    }
    // Items an earlier HERO carried may still be open elements of the file, so they are kept
    // aside, linked nowhere, rather than released while the loader can still reach them.
    unlinked.splice_after(unlinked.before_begin(), hero.inventory);
    for (ItemList& slot : hero.slots) {
        unlinked.splice_after(unlinked.before_begin(), slot);
    }
    hero.slotBonuses = {};
}

}  // namespace vrdol
