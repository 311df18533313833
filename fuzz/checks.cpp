/*
 * Holds data to fixed rules and stops the process at the first breach, since every condition goes
 * through require. The world check collects the addresses of all rooms first, because a door may
 * lead to a room later in the list, then visits rooms, creatures, loot and the hero's items with
 * one shared Seen, so a record held twice is caught wherever its second holder is. The transcript
 * check stands apart and moves through the bytes one character at a time.
 */
#include "checks.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "text/text.h"
#include "world/model.h"

namespace vrdol::fuzz {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `i`, or 0: shortest form, no surrogates, nothing
// above U+10FFFF.
std::size_t sequenceAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are refused as leads because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte under A0 would spell a value below U+0800, which fits in two
        // bytes; after ED one over 9F would make a surrogate, so ED A0 80 (U+D800) gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs 90 or more to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Tested before the second byte is read: a text ending in a lone C3 gives 0 here instead of a
    // read past its end.
    if (i + length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[i + k]))) {
            return 0;
        }
    }
    return length;
}

bool shortText(std::string_view text) {
    return text.size() <= kShortTextMax;
}

// Walks `list`, requiring that it ends within `limit` records, and returns how many it holds.
template <class List>
long walk(const List& list, long limit, const char* what) {
    long count = 0;
    for (auto it = list.begin(); it != list.end(); ++it) {
        ++count;
        // Testing inside the loop is what stops a list linked into a ring, which would otherwise
        // never reach its end.
        require(count <= limit, what);
    }
    return count;
}

// More records than any input the fuzzer writes can make: a list that runs past it has lost
// its end.
constexpr long kMostRecords = 1L << 24;

// Records are told apart by address, so two with the same name are no duplicates.
struct Seen {
    std::unordered_set<const Room*> rooms;
    std::unordered_set<const Creature*> creatures;
    std::unordered_set<const Item*> items;
};

void checkItems(const ItemList& items, Seen& seen) {
    // This bounded walk comes first, so the plain loop below is known to end.
    walk(items, kMostRecords, "an item list runs past every record");
    for (const Item& item : items) {
        require(seen.items.insert(&item).second, "an item is held by two lists or slots");
        require(shortText(item.name) && shortText(item.desc), "an item's text is too long");
    }
}

void checkRoom(const Room& room, const Seen& seen) {
    require(shortText(room.name) && shortText(room.desc), "a room's text is too long");
    require(room.doors.size() <= kMaxDoors, "a room has more doors than it can hold");
    for (const Door& door : room.doors) {
        require(door.name.find(' ') == std::string::npos && door.name.size() < kShortTextMax,
                "a door name holds a space or is too long");
        // A door without a target passes here; the world target demands one itself when the load
        // succeeded.
        require(door.target == nullptr || seen.rooms.contains(door.target),
                "a door leads to a room that is not in the world");
    }
}

}  // namespace

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        // The trap skips exit handlers and stdio flushing, so the message is flushed before it.
        std::fflush(stderr);
        __builtin_trap();
    }
}

void checkTranscript(std::string_view transcript) {
    std::size_t i = 0;
    while (i < transcript.size()) {
        const auto byte = static_cast<unsigned char>(transcript[i]);
        if (byte < 0x80) {
            require(byte >= 0x20 || byte == '\n' || byte == '\t',
                    "a control byte reaches the screen");
            require(byte != 0x7F, "DEL reaches the screen");
            ++i;
            continue;
        }
        const std::size_t length = sequenceAt(transcript, i);
        require(length > 0, "the screen text is not valid UTF-8");
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, so C2 85 stops here and C2 A0 passes;
        // the length check above guarantees that the second byte exists.
        require(!(byte == 0xC2 && static_cast<unsigned char>(transcript[i + 1]) < 0xA0),
                "a C1 control reaches the screen");
        i += length;
    }
}

void checkTagLimits(DataFile& file, const Tag& tag) {
    require(tagText(file, tag).size() <= 255, "text before a tag longer than 255");
    require(tag.name.size() <= (tag.kind == TagKind::CLOSE ? 254u : 255u), "tag name too long");
    require(tag.kind <= TagKind::EMPTY, "tag kind out of range");
    // Stops a count that is too large before the loop indexes entries with it.
    require(tag.attributes.count <= kMaxAttributes, "more than ten attributes kept");
    for (std::size_t i = 0; i < tag.attributes.count; ++i) {
        const TagAttribute& attribute = tag.attributes.entries[i];
        require(!attribute.name.empty() && attribute.name.size() <= 255,
                "attribute name empty or too long");
        require(attribute.value.size() <= 254, "attribute value longer than 254");
    }
}

void checkWorld(const Game& game) {
    Seen seen;
    const long rooms = walk(game.roomList, kMostRecords, "the room list runs past every record");
    for (const Room& room : game.roomList) {
        seen.rooms.insert(&room);
    }
    // The set drops repeated addresses: three entries naming two rooms give 2 against 3.
    require(static_cast<long>(seen.rooms.size()) == rooms, "a room is listed twice");
    for (const Room& room : game.roomList) {
        checkRoom(room, seen);
        checkItems(room.items, seen);
        walk(room.creatures, kMostRecords, "a creature list runs past every record");
        for (const Creature& creature : room.creatures) {
            require(seen.creatures.insert(&creature).second, "a creature is in two rooms");
            require(shortText(creature.name) && shortText(creature.desc),
                    "a creature's text is too long");
            checkItems(creature.loot, seen);
        }
    }
    const Hero& hero = game.hero;
    require(shortText(hero.name) && shortText(hero.desc), "the hero's text is too long");
    // Once the world is released the hero's room is left as it was: nothing reads it then.
    require(rooms == 0 || hero.room == nullptr || seen.rooms.contains(hero.room),
            "the hero stands in a room that is not in the world");
    checkItems(hero.inventory, seen);
    for (const ItemList& slot : hero.slots) {
        walk(slot, 1, "a slot holds more than one item");
        checkItems(slot, seen);
    }
}

void checkReleased(const Game& game) {
    require(game.roomList.empty() && game.hero.inventory.empty(), "the game still holds a list");
    for (const ItemList& slot : game.hero.slots) {
        require(slot.empty(), "a slot still holds an item");
    }
}

}  // namespace vrdol::fuzz
