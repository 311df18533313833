// Applying a tag's attributes to a new record or to the hero. Which attributes an element
// reads and how each value is converted come from the attribute table; here each code only
// finds its field.
#include "world/create.h"

#include <algorithm>

#include "world/attributes.h"
#include "world/doors.h"
#include "world/numbers.h"

namespace vrdol {

namespace {

// A numeric or flag value converted as `use` says: 16-bit signed, 16-bit through the signed
// value (so 0 to 32767), the 8-bit class, or the goal flag (1 for "A" or "a").
std::int32_t converted(AttributeUse use, std::string_view value) {
    switch (use) {
        case USE_SIGNED:
            return toNumber(value);
        case USE_UNSIGNED:
            return std::max<std::int16_t>(toNumber(value), 0);
        case USE_CLASS:
            return std::clamp<std::int16_t>(toNumber(value), 0, 255);
        case USE_FLAG:
            return value.size() == 1 && (value[0] == 'A' || value[0] == 'a') ? 1 : 0;
        default:
            return 0;
    }
}

// Calls `apply(code, use, value)` for each attribute of the tag that `element` reads, in the
// order they stand.
template <class Apply>
void forEachAttribute(ElementKind element, const AttributeList& attributes, Apply apply) {
    const std::size_t count = std::min(attributes.count, kMaxAttributes);
    for (std::size_t i = 0; i < count; ++i) {
        const TagAttribute& attribute = attributes.entries[i];
        const KeywordCode code = attributeCode(attribute.name);
        const AttributeUse use = attributeUse(element, code);
        if (use != USE_NONE) {
            apply(code, use, attribute.value);
        }
    }
}

template <class Field>
void set(Field& field, AttributeUse use, std::string_view value) {
    field = static_cast<Field>(converted(use, value));
}

}  // namespace

Room createRoom(const AttributeList& attributes, WorldArena* arena) {
    const RecordAllocator<Room> memory(arena);
    Room room;
    room.creatures = CreatureList(memory);
    room.items = ItemList(memory);
    room.doors = DoorList(memory);
    forEachAttribute(ELEMENT_ROOM, attributes,
                     [&](KeywordCode code, AttributeUse use, std::string_view value) {
                         switch (code) {
                             case ATTR_NAME:
                                 room.name = value;
                                 break;
                             case ATTR_END:
                                 set(room.isEnd, use, value);
                                 break;
                             case ATTR_DOORS:
                                 parseDoors(value, room);
                                 break;
                             default:
                                 break;
                         }
                     });
    return room;
}

Creature createCreature(const AttributeList& attributes, WorldArena* arena) {
    Creature creature;
    creature.loot = ItemList(RecordAllocator<Item>(arena));
    forEachAttribute(ELEMENT_CREATURE, attributes,
                     [&](KeywordCode code, AttributeUse use, std::string_view value) {
                         switch (code) {
                             case ATTR_NAME:
                                 creature.name = value;
                                 break;
                             case ATTR_MEET:
                                 set(creature.meet, use, value);
                                 break;
                             case ATTR_AGR:
                                 set(creature.agr, use, value);
                                 break;
                             case ATTR_STR:
                                 set(creature.str, use, value);
                                 break;
                             case ATTR_CON:
                                 set(creature.con, use, value);
                                 break;
                             case ATTR_LIVE:
                                 set(creature.live, use, value);
                                 break;
                             case ATTR_ATTACK:
                                 set(creature.attack, use, value);
                                 break;
                             case ATTR_DEF:
                                 set(creature.def, use, value);
                                 break;
                             case ATTR_EXP:
                                 set(creature.exp, use, value);
                                 break;
                             case ATTR_END:
                                 set(creature.isEnd, use, value);
                                 break;
                             default:
                                 break;
                         }
                     });
    return creature;
}

Item createItem(const AttributeList& attributes) {
    Item item;
    forEachAttribute(ELEMENT_ITEM, attributes,
                     [&](KeywordCode code, AttributeUse use, std::string_view value) {
                         switch (code) {
                             case ATTR_NAME:
                                 item.name = value;
                                 break;
                             case ATTR_MEET:
                                 set(item.meet, use, value);
                                 break;
                             case ATTR_STR:
                                 set(item.str, use, value);
                                 break;
                             case ATTR_CON:
                                 set(item.con, use, value);
                                 break;
                             case ATTR_LIVE:
                                 set(item.live, use, value);
                                 break;
                             case ATTR_CURLIVE:
                                 set(item.curLive, use, value);
                                 break;
                             case ATTR_ATTACK:
                                 set(item.attack, use, value);
                                 break;
                             case ATTR_DEF:
                                 set(item.def, use, value);
                                 break;
                             case ATTR_PUT:
                                 set(item.put, use, value);
                                 break;
                             case ATTR_END:
                                 set(item.isEnd, use, value);
                                 break;
                             default:
                                 break;
                         }
                     });
    return item;
}

void fillHero(Hero& hero, const AttributeList& attributes, const RoomIndex& roomsSoFar,
              ItemList& unlinked) {
    forEachAttribute(ELEMENT_HERO, attributes,
                     [&](KeywordCode code, AttributeUse use, std::string_view value) {
                         switch (code) {
                             case ATTR_NAME:
                                 hero.name = value;
                                 break;
                             case ATTR_STR:
                                 set(hero.str, use, value);
                                 break;
                             case ATTR_CON:
                                 set(hero.con, use, value);
                                 break;
                             case ATTR_LIVE:
                                 set(hero.live, use, value);
                                 break;
                             case ATTR_CURLIVE:
                                 set(hero.curLive, use, value);
                                 break;
                             case ATTR_ATTACK:
                                 set(hero.attack, use, value);
                                 break;
                             case ATTR_DEF:
                                 set(hero.def, use, value);
                                 break;
                             case ATTR_EXP:
                                 set(hero.exp, use, value);
                                 break;
                             case ATTR_START:
                                 hero.room = findIndexedRoom(roomsSoFar, value);
                                 break;
                             default:
                                 break;
                         }
                     });
    // Items an earlier HERO carried may still be open elements of the file, so they are kept
    // aside, linked nowhere, rather than released while the loader can still reach them.
    unlinked.splice_after(unlinked.before_begin(), hero.inventory);
    for (ItemList& slot : hero.slots) {
        unlinked.splice_after(unlinked.before_begin(), slot);
    }
    hero.slotBonuses = {};
}

}  // namespace vrdol
