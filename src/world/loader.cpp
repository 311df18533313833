// The loader's main loop: one tag at a time, each element linked into the list of the element
// that encloses it, as the context stack says; then the door targets and the summary.
#include "world/loader.h"

#include <bit>
#include <functional>
#include <vector>

#include "world/attributes.h"
#include "world/create.h"
#include "world/doors.h"
#include "world/fill.h"
#include "world/room_index.h"

namespace vrdol {

namespace {

enum class ContextKind : std::uint8_t {
    NONE = 0,  // no element is open
    ROOM = 1,
    CREATURE = 2,
    ITEM = 3,
    HERO = 4,
};

// One open element of the file, or none at the bottom of the stack; the references own nothing.
struct LoadContext {
    ContextKind kind = ContextKind::NONE;
    bool selfClosed = false;           // a HERO written <HERO .../>: no closing tag will end it
    ItemList* items = nullptr;         // the list an ITEM inside it goes to
    std::string_view* desc = nullptr;  // what a DESC inside it sets, but the hero's
    Room* room = nullptr;              // the element itself, by its kind
    Creature* creature = nullptr;
    Item* item = nullptr;
};

struct Loading {
    DataFile& file;
    WorldArena& arena;
    RoomList& rooms;
    Hero& hero;
    const LoadOptions& options;
    const bool observed;  // options.observer is to be told of every event
    // back() is the innermost open element; front() stands for none, below every element.
    std::vector<LoadContext> stack;
    RoomIndex roomsSoFar;
    // Records that no list takes (an item inside an item, a creature outside a room): kept
    // here, so that elements nested in them still have somewhere to go, and released at the end.
    ItemList unlinkedItems;
    CreatureList unlinkedCreatures;
    LoadCounts counts;
};

// Tells the observer, when there is one, of `event` at `tag` and the records it concerns; the
// note is made only then, so that a load for play pays one test.
void tell(const Loading& loading, LoadEvent event, const Tag& tag, const Room* room = nullptr,
          const Creature* creature = nullptr, const Item* item = nullptr,
          const Item* outer = nullptr) {
    if (loading.observed) [[unlikely]] {
        loading.options.observer(LoadNote{event, &tag, room, creature, item, outer});
    }
}

void readRoom(Loading& loading, const Tag& tag) {
    // Built in place, at the front as pushRoom puts it.
    Room& room = loading.rooms.emplace_front(RecordAllocator<Room>(&loading.arena));
    fillRecord<ELEMENT_ROOM>(room, tag.attributes);
    queuePushedRoom(loading.roomsSoFar, room);  // indexed when a lookup needs it
    if (tag.kind == TagKind::OPEN) {
        loading.stack.push_back(
            {ContextKind::ROOM, false, &room.items, &room.desc, &room, nullptr, nullptr});
    }
    ++loading.counts.rooms;
    tell(loading, LoadEvent::ROOM, tag, &room);
}

void readCreature(Loading& loading, const Tag& tag) {
    const LoadContext& context = loading.stack.back();
    const bool inRoom = context.kind == ContextKind::ROOM;
    CreatureList& list = inRoom ? context.room->creatures : loading.unlinkedCreatures;
    Creature& creature = list.emplace_front(RecordAllocator<Creature>(&loading.arena));
    fillRecord<ELEMENT_CREATURE>(creature, tag.attributes);
    if (tag.kind == TagKind::OPEN) {
        loading.stack.push_back({ContextKind::CREATURE, false, &creature.loot, &creature.desc,
                                 nullptr, &creature, nullptr});
    }
    ++loading.counts.creatures;
    tell(loading, LoadEvent::CREATURE, tag, nullptr, &creature);
    if (!inRoom) {
        tell(loading, LoadEvent::CREATURE_OUTSIDE_ROOM, tag, nullptr, &creature);
    }
}

// Tells the observer of an ITEM or DESC that went somewhere its author may not have meant.
void tellPlacement(const Loading& loading, const Tag& tag, const LoadContext& context,
                   LoadEvent outside, const Item* item) {
    if (context.kind == ContextKind::NONE) {
        tell(loading, outside, tag, nullptr, nullptr, item);
    } else if (context.kind == ContextKind::ITEM && item != nullptr) {
        tell(loading, LoadEvent::ITEM_IN_ITEM, tag, nullptr, nullptr, item, context.item);
    } else if (context.kind == ContextKind::HERO && context.selfClosed) {
        tell(loading, LoadEvent::AFTER_SELF_CLOSED_HERO, tag, nullptr, nullptr, item);
    }
}

void readItem(Loading& loading, const Tag& tag) {
    ++loading.counts.items;
    const LoadContext& context = loading.stack.back();
    Item& linked = context.items->emplace_front();
    fillRecord<ELEMENT_ITEM>(linked, tag.attributes);
    if (loading.observed) {
        tell(loading, LoadEvent::ITEM, tag, nullptr, nullptr, &linked);
        tellPlacement(loading, tag, context, LoadEvent::ITEM_OUTSIDE, &linked);
    }
    if (tag.kind == TagKind::OPEN) {
        // An item inside an item goes to no list: it is kept with the unlinked ones.
        loading.stack.push_back({ContextKind::ITEM, false, &loading.unlinkedItems, &linked.desc,
                                 nullptr, nullptr, &linked});
    }
}

void readHero(Loading& loading, const Tag& tag) {
    indexQueuedRooms(loading.roomsSoFar);
    fillHero(loading.hero, tag.attributes, loading.roomsSoFar, loading.unlinkedItems);
    loading.stack.push_back({ContextKind::HERO, tag.kind == TagKind::EMPTY, &loading.hero.inventory,
                             nullptr, nullptr, nullptr, nullptr});
    tell(loading, LoadEvent::HERO, tag);
}

// Makes `desc` the description of the innermost open element, if one is open.
void describe(Loading& loading, const LoadContext& context, std::string_view desc) {
    if (context.desc != nullptr) {
        *context.desc = desc;
    } else if (context.kind == ContextKind::HERO) {
        loading.hero.desc = desc;
    }
}

void readDesc(Loading& loading, const Tag& tag) {
    ++loading.counts.descriptions;
    const LoadContext& context = loading.stack.back();
    if (tag.attributes.count > 0) {
        describe(loading, context, tag.attributes.entries[0].value);  // whatever its name
    }
    if (loading.observed) {
        tell(loading, LoadEvent::DESC, tag);
        tellPlacement(loading, tag, context, LoadEvent::DESC_OUTSIDE, nullptr);
    }
}

// Makes the values of the tag's attributes live as long as the world: a value the reader
// joined into its scratch (it ran over a line end) is copied into the arena; the others are
// views into the file's bytes, which the world keeps.
void keepValues(Loading& loading, Tag& tag) {
    for (unsigned joined = tag.attributes.joinedValues; joined != 0; joined &= joined - 1) {
        std::string_view& value = tag.attributes.entries[std::countr_zero(joined)].value;
        value = loading.arena.keep(value);
    }
}

void readElement(Loading& loading, Tag& tag) {
    const ElementKind kind = elementKind(tag.name);
    if (kind != ELEMENT_WORLD && kind != ELEMENT_UNKNOWN) {
        keepValues(loading, tag);
    }
    switch (kind) {
        case ELEMENT_ROOM:
            readRoom(loading, tag);
            break;
        case ELEMENT_CREATURE:
            readCreature(loading, tag);
            break;
        case ELEMENT_ITEM:
            readItem(loading, tag);
            break;
        case ELEMENT_HERO:
            readHero(loading, tag);
            break;
        case ELEMENT_DESC:
            readDesc(loading, tag);
            break;
        case ELEMENT_WORLD:
            tell(loading, LoadEvent::WORLD, tag);
            break;
        case ELEMENT_UNKNOWN:
            tell(loading, LoadEvent::UNKNOWN_ELEMENT, tag);
            break;
    }
}

// Any closing tag but WORLD's closes the innermost open element, whatever its name says.
void readClosingTag(Loading& loading, const Tag& tag) {
    if (elementKind(tag.name) == ELEMENT_WORLD) {
        return;
    }
    if (loading.stack.size() == 1) {
        tell(loading, LoadEvent::CLOSE_NOTHING_OPEN, tag);
        return;
    }
    if (loading.observed) [[unlikely]] {
        const LoadContext& closed = loading.stack.back();
        tell(loading, LoadEvent::CLOSE, tag, closed.room, closed.creature, closed.item);
    }
    loading.stack.pop_back();
}

// Gives the lists of a world to be loaded into `arena` the arena's allocator.
void useArena(WorldArena& arena, RoomList& rooms, Hero& hero) {
    const RecordAllocator<Item> items(&arena);
    rooms = RoomList(items);
    hero = Hero{};
    hero.inventory = ItemList(items);
    for (ItemList& slot : hero.slots) {
        slot = ItemList(items);
    }
}

}  // namespace

LoadResult loadWorld(DataFile& file, WorldArena& arena, RoomList& rooms, Hero& hero,
                     const LoadOptions& options) {
    rooms.clear();
    hero = Hero{};
    arena.release();
    useArena(arena, rooms, hero);
    const RecordAllocator<Item> items(&arena);
    Loading loading{file,
                    arena,
                    rooms,
                    hero,
                    options,
                    static_cast<bool>(options.observer),
                    {},
                    {},
                    ItemList(items),
                    CreatureList(items),
                    {}};
    loading.stack.push_back({ContextKind::NONE, false, &loading.unlinkedItems});
    Tag tag;
    while (readTag(file, tag)) {
        if (tag.kind == TagKind::CLOSE) {
            readClosingTag(loading, tag);
        } else {
            readElement(loading, tag);
        }
    }
    if (file.malformed) {
        tell(loading, LoadEvent::MALFORMED_TAG, tag);  // readTag left the tag's offset in it
    }
    indexQueuedRooms(loading.roomsSoFar);
    resolveDoors(rooms, loading.roomsSoFar);
    loading.stack.clear();

    const LoadResult result{loading.counts, file.malformed, hero.room != nullptr};
    const bool released = !result.hasStart && !options.keepRefusedWorld;
    if (released) {
        hero = Hero{};
        rooms.clear();
        loading.unlinkedItems.clear();
        loading.unlinkedCreatures.clear();
        arena.release();
    } else if (!file.owned.empty()) {
        arena.keepFile(std::move(file.owned));  // the world's texts are views into it
    }
    if (options.roomIndex != nullptr) {
        *options.roomIndex = released ? RoomIndex{} : std::move(loading.roomsSoFar);
    }
    return result;
}

}  // namespace vrdol
