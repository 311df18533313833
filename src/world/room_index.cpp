#include "world/room_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/ascii_case.h"
#include "world/prefetch.h"

namespace vrdol {

namespace {

constexpr std::size_t kFirstSize = 16;

// How many queued rooms ahead of the one being indexed have their slot asked for: in a large
// world the slots are far beyond the cache and each one a miss.
constexpr std::size_t kSlotAhead = 16;

// Eight bytes from `at` as one word, in the order of memory.
std::uint64_t loadWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Four bytes from `at` as one word, in the order of memory.
std::uint64_t loadHalf(const char* at) {
    std::uint32_t half = 0;
    std::memcpy(&half, at, sizeof half);
    return half;
}

// `word` with each of its bytes a-z made A-Z: a byte is a lower-case letter when its top bit is
// clear and its low seven bits are from 'a' to 'z'. No sum carries into the next byte.
std::uint64_t upcaseWord(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kTops = kOnes * 0x80;
    const std::uint64_t low = word & ~kTops;
    const std::uint64_t fromA = low + kOnes * (0x80 - 'a');
    const std::uint64_t pastZ = low + kOnes * (0x80 - 'z' - 1);
    const std::uint64_t lower = fromA & ~pastZ & ~word & kTops;
    return word ^ (lower >> 2);  // 0x80 >> 2 is the case bit
}

// Every byte of a name of fewer than eight bytes in one word: two four-byte loads that overlap,
// or for fewer than four bytes the first, the middle and the last. So two names of one size
// give the same word exactly when their bytes are the same.
std::uint64_t shortWord(const char* at, std::size_t size) {
    if (size >= 4) {
        return loadHalf(at) | (loadHalf(at + size - 4) << 32);
    }
    if (size == 0) {
        return 0;
    }
    const auto byte = [at](std::size_t i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(at[i]));
    };
    return byte(0) | (byte(size / 2) << 8) | (byte(size - 1) << 16);
}

// The bytes of `name` in words: those from its start on as long as eight remain, then the
// last eight, overlapping those before; a name of fewer bytes in one shortWord. So two names
// of one size give the same words exactly when their bytes are the same, and no byte past the
// name is read.
template <class Take>
void forEachWord(std::string_view name, Take take) {
    const char* at = name.data();
    const std::size_t size = name.size();
    if (size < 8) {
        take(shortWord(at, size));
        return;
    }
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        take(loadWord(at + i));
    }
    take(loadWord(at + size - 8));
}

// True when `name` with a-z folded is the `name.size()` bytes at `folded`: the words of each,
// the name's folded a word at a time.
bool matchesFolded(std::string_view name, const char* folded) {
    const std::size_t size = name.size();
    if (size < 8) {
        return upcaseWord(shortWord(name.data(), size)) == shortWord(folded, size);
    }
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        if (upcaseWord(loadWord(name.data() + i)) != loadWord(folded + i)) {
            return false;
        }
    }
    return upcaseWord(loadWord(name.data() + size - 8)) == loadWord(folded + size - 8);
}

// `folded` with a-z made A-Z, a word at a time: the words overlap at the end, and a byte
// already folded stays as it is.
void foldInPlace(std::array<char, kSlotNameBytes>& folded) {
    static_assert(kSlotNameBytes >= 16 && kSlotNameBytes <= 24);
    for (const std::size_t at : {std::size_t{0}, std::size_t{8}, kSlotNameBytes - 8}) {
        const std::uint64_t word = upcaseWord(loadWord(folded.data() + at));
        std::memcpy(folded.data() + at, &word, sizeof word);
    }
}

// The byte a slot keeps for a name of `size` bytes.
std::uint8_t sizeByte(std::size_t size) {
    return static_cast<std::uint8_t>(std::min<std::size_t>(size, 255));
}

// Where the long name of `slot` starts in RoomIndex::longNames: at its size.
std::size_t longNameAt(const RoomSlot& slot) {
    std::size_t at = 0;
    std::memcpy(&at, slot.folded.data(), sizeof at);
    return at;
}

// The folded long name of `slot`.
std::string_view longName(const RoomIndex& index, const RoomSlot& slot) {
    const std::size_t at = longNameAt(slot);
    std::size_t size = 0;
    std::memcpy(&size, index.longNames.data() + at, sizeof size);
    return {index.longNames.data() + at + sizeof size, size};
}

// True when `slot`, not free, holds `name`, whose roomNameHash has `hash` as its low half.
bool holdsName(const RoomIndex& index, const RoomSlot& slot, std::string_view name,
               std::uint32_t hash) {
    if (slot.hash != hash || slot.size != sizeByte(name.size())) {
        return false;
    }
    if (name.size() <= kSlotNameBytes) {
        return matchesFolded(name, slot.folded.data());
    }
    const std::string_view kept = longName(index, slot);
    return kept.size() == name.size() && matchesFolded(name, kept.data());
}

// True when the slots `a` and `b` hold the same name.
bool sameName(const RoomIndex& index, const RoomSlot& a, const RoomSlot& b) {
    if (a.hash != b.hash || a.size != b.size) {
        return false;
    }
    return a.size <= kSlotNameBytes ? a.folded == b.folded
                                    : longName(index, a) == longName(index, b);
}

// The slot holding a room whose name has `hash` as its hash's low half and `holds` it, or the
// free slot where such a room would go.
template <class Holds>
std::size_t slotFor(const RoomIndex& index, std::uint32_t hash, Holds holds) {
    const std::size_t mask = index.slots.size() - 1;
    std::size_t at = hash & mask;
    for (;;) {
        const RoomSlot& slot = index.slots[at];
        if (slot.room == nullptr || holds(slot)) {
            return at;
        }
        at = (at + 1) & mask;
    }
}

// Makes the slots many enough for `rooms` rooms with at most half of them in use, so probe
// runs stay short, in one step however many rooms that adds. Every name in the index differs
// from the others, so a slot is moved to the first free place from its hash on.
void makeRoomFor(RoomIndex& index, std::size_t rooms) {
    std::size_t size = std::max(index.slots.size(), kFirstSize);
    while (rooms * 2 > size) {
        size *= 2;
    }
    if (size == index.slots.size()) {
        return;
    }
    std::vector<RoomSlot> grown(size);
    const std::size_t mask = grown.size() - 1;
    for (const RoomSlot& slot : index.slots) {
        if (slot.room != nullptr) {
            std::size_t at = slot.hash & mask;
            while (grown[at].room != nullptr) {
                at = (at + 1) & mask;
            }
            grown[at] = slot;
        }
    }
    index.slots = std::move(grown);
}

// Files `queued`, a room pushed after every indexed one: it replaces a room of the same name.
void place(RoomIndex& index, const RoomSlot& queued) {
    RoomSlot& slot = index.slots[slotFor(
        index, queued.hash, [&](const RoomSlot& held) { return sameName(index, held, queued); })];
    if (slot.room == nullptr) {
        slot = queued;
        ++index.used;
    }
    slot.room = queued.room;  // the room nearer the head of the list wins its name
}

}  // namespace

void queuePushedRoom(RoomIndex& index, Room& room) {
    const std::string_view name = room.name;
    RoomSlot& slot = index.queued.emplace_back();
    slot.room = &room;
    slot.hash = static_cast<std::uint32_t>(roomNameHash(name));
    slot.size = sizeByte(name.size());
    if (name.size() <= kSlotNameBytes) {
        std::copy(name.begin(), name.end(), slot.folded.begin());
        foldInPlace(slot.folded);
        return;
    }
    const std::size_t at = index.longNames.size();
    std::memcpy(slot.folded.data(), &at, sizeof at);
    const std::size_t size = name.size();
    index.longNames.append(reinterpret_cast<const char*>(&size), sizeof size);
    std::transform(name.begin(), name.end(), std::back_inserter(index.longNames), upcaseChar);
}

void indexQueuedRooms(RoomIndex& index) {
    const std::size_t count = index.queued.size();
    if (count == 0) {
        return;
    }
    makeRoomFor(index, index.used + count);
    const std::size_t mask = index.slots.size() - 1;
    for (std::size_t i = 0; i < std::min(count, kSlotAhead); ++i) {
        prefetch(&index.slots[index.queued[i].hash & mask]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kSlotAhead < count) {
            prefetch(&index.slots[index.queued[i + kSlotAhead].hash & mask]);
        }
        place(index, index.queued[i]);
    }
    if (index.fallback == nullptr) {
        index.fallback = index.queued.front().room;
    }
    index.queued = {};  // its memory too: a huge world has none to spare
}

void indexPushedRoom(RoomIndex& index, Room& room) {
    queuePushedRoom(index, room);
    indexQueuedRooms(index);
}

RoomIndex indexRooms(RoomList& rooms) {
    std::vector<Room*> inFileOrder;
    for (Room& room : rooms) {
        inFileOrder.push_back(&room);
    }
    RoomIndex index;
    // The last room of the list was pushed first.
    for (auto room = inFileOrder.rbegin(); room != inFileOrder.rend(); ++room) {
        queuePushedRoom(index, **room);
    }
    indexQueuedRooms(index);
    return index;
}

std::size_t roomNameHash(std::string_view name) {
    // The folded words of the name, each mixed in by a multiply, then the whole avalanched, so
    // that the low bits the slots are picked by depend on every byte. Only names that match
    // hash alike by their bytes: a hash blind to the case bit of other bytes too ('[' and '{')
    // would let a world of such names pile up in one run of slots.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ name.size();
    forEachWord(name, [&hash](std::uint64_t word) {
        hash = (hash ^ upcaseWord(word)) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    });
    hash *= 0x94D049BB133111EBull;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash) {
    if (index.used == 0) {
        return nullptr;
    }
    const auto low = static_cast<std::uint32_t>(hash);
    const std::size_t at = slotFor(
        index, low, [&](const RoomSlot& slot) { return holdsName(index, slot, name, low); });
    Room* room = index.slots[at].room;
    return room != nullptr ? room : index.fallback;
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name) {
    return findIndexedRoom(index, name, roomNameHash(name));
}

void prefetchLookup(const RoomIndex& index, std::size_t hash, LookupStep step) {
    if (index.slots.empty()) {
        return;
    }
    const auto low = static_cast<std::uint32_t>(hash);
    const RoomSlot& slot = index.slots[low & (index.slots.size() - 1)];
    if (step == LookupStep::SLOT) {
        prefetch(&slot);
        prefetch(&slot + 1);  // where a probe goes on: on the next cache line for an odd slot
    } else if (slot.room != nullptr && slot.hash == low && slot.size > kSlotNameBytes) {
        prefetch(index.longNames.data() + longNameAt(slot));
    }
}

}  // namespace vrdol
