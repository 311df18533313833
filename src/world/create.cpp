// Applying a tag's attributes to a new record or to the hero. Which attributes an element
// reads and how each value is converted come from the attribute table alone, looked up at
// compile time: each attribute costs one lookup of its name and one switch on its code.
#include "world/create.h"

#include <algorithm>
#include <type_traits>

#include "world/attributes.h"
#include "world/doors.h"
#include "world/numbers.h"

namespace vrdol {

namespace {

// A numeric or flag value converted as `Use` says: 16-bit signed, 16-bit through the signed
// value (so 0 to 32767), the 8-bit class, or the goal flag (1 for "A" or "a").
template <AttributeUse Use>
std::int32_t converted(std::string_view value) {
    if constexpr (Use == USE_SIGNED) {
        return toNumber(value);
    } else if constexpr (Use == USE_UNSIGNED) {
        return std::max<std::int16_t>(toNumber(value), 0);
    } else if constexpr (Use == USE_CLASS) {
        return std::clamp<std::int16_t>(toNumber(value), 0, 255);
    } else {
        static_assert(Use == USE_FLAG, "only numbers and the goal flag are converted");
        return value.size() == 1 && (value[0] == 'A' || value[0] == 'a') ? 1 : 0;
    }
}

// The field of `record` that the attribute `Code` sets, by the same name in every record.
template <KeywordCode Code, class Record>
auto& fieldOf(Record& record) {
    if constexpr (Code == ATTR_NAME) {
        return record.name;
    } else if constexpr (Code == ATTR_MEET) {
        return record.meet;
    } else if constexpr (Code == ATTR_AGR) {
        return record.agr;
    } else if constexpr (Code == ATTR_STR) {
        return record.str;
    } else if constexpr (Code == ATTR_CON) {
        return record.con;
    } else if constexpr (Code == ATTR_LIVE) {
        return record.live;
    } else if constexpr (Code == ATTR_CURLIVE) {
        return record.curLive;
    } else if constexpr (Code == ATTR_ATTACK) {
        return record.attack;
    } else if constexpr (Code == ATTR_DEF) {
        return record.def;
    } else if constexpr (Code == ATTR_PUT) {
        return record.put;
    } else if constexpr (Code == ATTR_EXP) {
        return record.exp;
    } else {
        static_assert(Code == ATTR_END, "every code that sets a field has it named here");
        return record.isEnd;
    }
}

// Sets the field of `record` that the attribute `Code` sets from `value`, as `Element` reads
// it; nothing when the element reads none, so that the field need not exist then.
template <ElementKind Element, KeywordCode Code, class Record>
void set(Record& record, std::string_view value) {
    constexpr AttributeUse use = attributeUse(Element, Code);
    if constexpr (use == USE_TEXT) {
        fieldOf<Code>(record) = value;
    } else if constexpr (use != USE_NONE) {
        auto& field = fieldOf<Code>(record);
        field = static_cast<std::remove_reference_t<decltype(field)>>(converted<use>(value));
    }
}

// Applies one attribute of the `Element` tag to `record`: every attribute but DOORS and START,
// whose use needs more than the value.
template <ElementKind Element, class Record>
void apply(Record& record, KeywordCode code, std::string_view value) {
    switch (code) {
        case ATTR_NAME:
            return set<Element, ATTR_NAME>(record, value);
        case ATTR_MEET:
            return set<Element, ATTR_MEET>(record, value);
        case ATTR_AGR:
            return set<Element, ATTR_AGR>(record, value);
        case ATTR_STR:
            return set<Element, ATTR_STR>(record, value);
        case ATTR_CON:
            return set<Element, ATTR_CON>(record, value);
        case ATTR_LIVE:
            return set<Element, ATTR_LIVE>(record, value);
        case ATTR_CURLIVE:
            return set<Element, ATTR_CURLIVE>(record, value);
        case ATTR_ATTACK:
            return set<Element, ATTR_ATTACK>(record, value);
        case ATTR_DEF:
            return set<Element, ATTR_DEF>(record, value);
        case ATTR_PUT:
            return set<Element, ATTR_PUT>(record, value);
        case ATTR_EXP:
            return set<Element, ATTR_EXP>(record, value);
        case ATTR_END:
            return set<Element, ATTR_END>(record, value);
        default:
            return;
    }
}

static_assert(attributeUse(ELEMENT_ROOM, ATTR_DOORS) == USE_DOORS);
static_assert(attributeUse(ELEMENT_HERO, ATTR_START) == USE_START);

// Calls `apply(code, value)` for each attribute of the tag, in the order they stand.
template <class Apply>
void forEachAttribute(const AttributeList& attributes, Apply apply) {
    const std::size_t count = std::min(attributes.count, kMaxAttributes);
    for (std::size_t i = 0; i < count; ++i) {
        const TagAttribute& attribute = attributes.entries[i];
        apply(attributeCode(attribute.name), attribute.value);
    }
}

}  // namespace

void fillRoom(Room& room, const AttributeList& attributes) {
    forEachAttribute(attributes, [&room](KeywordCode code, std::string_view value) {
        if (code == ATTR_DOORS) {
            parseDoors(value, room);
        } else {
            apply<ELEMENT_ROOM>(room, code, value);
        }
    });
}

void fillCreature(Creature& creature, const AttributeList& attributes) {
    forEachAttribute(attributes, [&creature](KeywordCode code, std::string_view value) {
        apply<ELEMENT_CREATURE>(creature, code, value);
    });
}

void fillItem(Item& item, const AttributeList& attributes) {
    forEachAttribute(attributes, [&item](KeywordCode code, std::string_view value) {
        apply<ELEMENT_ITEM>(item, code, value);
    });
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
    forEachAttribute(attributes, [&](KeywordCode code, std::string_view value) {
        if (code == ATTR_START) {
            hero.room = findIndexedRoom(roomsSoFar, value);
        } else {
            apply<ELEMENT_HERO>(hero, code, value);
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
