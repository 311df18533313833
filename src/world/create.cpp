// Applying a tag's attributes to a new record or to the hero. Every element uses only its own
// attributes; the rest, unknown names included, are passed over without a message.
#include <algorithm>

#include "text/text.h"
#include "world/attributes.h"
#include "world/loader.h"

namespace vrdol {

namespace {

// Calls `apply(code, value)` for each attribute of the tag, in the order they stand.
template <class Apply>
void forEachAttribute(const AttributeList& attributes, const KeywordTable& attributeTable,
                      Apply apply) {
    const std::size_t count = std::min(attributes.count, kMaxAttributes);
    for (std::size_t i = 0; i < count; ++i) {
        const TagAttribute& attribute = attributes.entries[i];
        apply(lookupKeyword(attributeTable, upcaseText(attribute.name)), attribute.value);
    }
}

// A number for an unsigned 16-bit field: it passes through the signed value, so 0 to 32767.
std::uint16_t unsignedNumber(std::string_view value) {
    return static_cast<std::uint16_t>(std::max<std::int16_t>(toNumber(value), 0));
}

std::uint8_t byteNumber(std::string_view value) {
    return static_cast<std::uint8_t>(std::clamp<std::int16_t>(toNumber(value), 0, 255));
}

bool endFlag(std::string_view value) {
    return upcaseText(value) == "A";
}

}  // namespace

Room createRoom(const AttributeList& attributes, const KeywordTable& attributeTable) {
    Room room;
    forEachAttribute(attributes, attributeTable, [&](KeywordCode code, std::string_view value) {
        switch (code) {
            case ATTR_NAME:
                room.name = value;
                break;
            case ATTR_END:
                room.isEnd = endFlag(value);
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

Creature createCreature(const AttributeList& attributes, const KeywordTable& attributeTable) {
    Creature creature;
    forEachAttribute(attributes, attributeTable, [&](KeywordCode code, std::string_view value) {
        switch (code) {
            case ATTR_NAME:
                creature.name = value;
                break;
            case ATTR_MEET:
                creature.meet = unsignedNumber(value);
                break;
            case ATTR_AGR:
                creature.agr = unsignedNumber(value);
                break;
            case ATTR_STR:
                creature.str = toNumber(value);
                break;
            case ATTR_CON:
                creature.con = toNumber(value);
                break;
            case ATTR_LIVE:
                creature.live = toNumber(value);
                break;
            case ATTR_ATTACK:
                creature.attack = unsignedNumber(value);
                break;
            case ATTR_DEF:
                creature.def = unsignedNumber(value);
                break;
            case ATTR_EXP:
                creature.exp = toNumber(value);
                break;
            case ATTR_END:
                creature.isEnd = endFlag(value);
                break;
            default:
                break;
        }
    });
    return creature;
}

Item createItem(const AttributeList& attributes, const KeywordTable& attributeTable) {
    Item item;
    forEachAttribute(attributes, attributeTable, [&](KeywordCode code, std::string_view value) {
        switch (code) {
            case ATTR_NAME:
                item.name = value;
                break;
            case ATTR_MEET:
                item.meet = unsignedNumber(value);
                break;
            case ATTR_STR:
                item.str = toNumber(value);
                break;
            case ATTR_CON:
                item.con = toNumber(value);
                break;
            case ATTR_LIVE:
                item.live = toNumber(value);
                break;
            case ATTR_CURLIVE:
                item.curLive = toNumber(value);
                break;
            case ATTR_ATTACK:
                item.attack = unsignedNumber(value);
                break;
            case ATTR_DEF:
                item.def = unsignedNumber(value);
                break;
            case ATTR_PUT:
                item.put = byteNumber(value);
                break;
            case ATTR_END:
                item.isEnd = endFlag(value);
                break;
            default:
                break;
        }
    });
    return item;
}

void fillHero(Hero& hero, const AttributeList& attributes, const KeywordTable& attributeTable,
              const RoomIndex& roomsSoFar, ItemList& unlinked) {
    forEachAttribute(attributes, attributeTable, [&](KeywordCode code, std::string_view value) {
        switch (code) {
            case ATTR_NAME:
                hero.name = value;
                break;
            case ATTR_STR:
                hero.str = toNumber(value);
                break;
            case ATTR_CON:
                hero.con = toNumber(value);
                break;
            case ATTR_LIVE:
                hero.live = toNumber(value);
                break;
            case ATTR_CURLIVE:
                hero.curLive = toNumber(value);
                break;
            case ATTR_ATTACK:
                hero.attack = unsignedNumber(value);
                break;
            case ATTR_DEF:
                hero.def = unsignedNumber(value);
                break;
            case ATTR_EXP:
                hero.exp = toNumber(value);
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
