#include "world/room_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/ascii_case.h"
#include "world/prefetch.h"

namespace vrdol {

namespace {

constexpr std::size_t kFirstSize = 16;

// How many queued rooms ahead of the one being indexed have their slot asked for: in a large
// world the slots are far beyond the cache and each one a miss.
constexpr std::size_t kSlotAhead = 16;

// Appends `name`, folded, as an entry of the index's names, and returns where it starts.
std::size_t appendName(std::string& names, std::string_view name) {
    const std::size_t at = names.size();
    std::size_t size = name.size();
    for (; size >= 0x80; size >>= 7) {
        names += static_cast<char>(0x80 | (size & 0x7f));
    }
    names += static_cast<char>(size);
    const std::size_t foldedAt = names.size();
    names.resize(foldedAt + name.size());
    std::transform(name.begin(), name.end(), names.begin() + static_cast<std::ptrdiff_t>(foldedAt),
                   upcaseChar);
    return at;
}

// The folded name of the entry of `names` that starts at `at`.
std::string_view nameAt(const std::string& names, std::size_t at) {
    std::size_t size = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto group = static_cast<unsigned char>(names[at++]);
        size |= static_cast<std::size_t>(group & 0x7f) << shift;
        if ((group & 0x80) == 0) {
            return {names.data() + at, size};
        }
    }
}

// Eight bytes from `at` as one word, in the order of memory.
std::uint64_t loadWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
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

// The bytes of `name` folded, in words: those from `at` on as long as eight remain, then the
// last eight, overlapping those before; a name of fewer bytes in one word. So two names of
// one size give the same words exactly when they match folded, and no byte past the name is
// read.
template <class Take>
void forEachFoldedWord(std::string_view name, Take take) {
    const char* at = name.data();
    const std::size_t size = name.size();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            take(upcaseWord(loadWord(at + i)));
        }
        take(upcaseWord(loadWord(at + size - 8)));
        return;
    }
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < size; ++i) {
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    }
    take(upcaseWord(word));
}

// True when `name` folded is the slot's folded name.
bool holdsName(const RoomIndex& index, const RoomSlot& slot, std::string_view name) {
    const std::string_view folded = nameAt(index.names, slot.nameAt);
    if (folded.size() != name.size()) {
        return false;
    }
    const std::size_t size = name.size();
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i) {
            if (upcaseChar(name[i]) != folded[i]) {
                return false;
            }
        }
        return true;
    }
    // Eight bytes a step, the last step ending where the names end; the copy is folded.
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        if (upcaseWord(loadWord(name.data() + i)) != loadWord(folded.data() + i)) {
            return false;
        }
    }
    return upcaseWord(loadWord(name.data() + size - 8)) == loadWord(folded.data() + size - 8);
}

// The slot holding a room whose name has `hash` and `holds` it, or the free slot where such a
// room would go.
template <class Holds>
std::size_t slotFor(const RoomIndex& index, std::size_t hash, Holds holds) {
    const std::size_t mask = index.slots.size() - 1;
    std::size_t at = hash & mask;
    for (;;) {
        const RoomSlot& slot = index.slots[at];
        if (slot.room == nullptr || (slot.hash == hash && holds(slot))) {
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
    const std::string_view name = nameAt(index.names, queued.nameAt);
    RoomSlot& slot = index.slots[slotFor(index, queued.hash, [&](const RoomSlot& held) {
        return nameAt(index.names, held.nameAt) == name;
    })];
    if (slot.room == nullptr) {
        slot = queued;
        ++index.used;
    }
    slot.room = queued.room;  // the room nearer the head of the list wins its name
}

// The queued rooms one by one in the order they were pushed, each with its name's entry.
class QueueReader {
  public:
    explicit QueueReader(const RoomIndex& index) : index_(index), nameAt_(index.queuedNamesAt) {}

    RoomSlot next() {
        const std::string_view name = nameAt(index_.names, nameAt_);
        const RoomSlot slot{roomNameHash(name), nameAt_, index_.queued[read_++]};
        nameAt_ = static_cast<std::size_t>(name.data() + name.size() - index_.names.data());
        return slot;
    }

  private:
    const RoomIndex& index_;
    std::size_t nameAt_;
    std::size_t read_ = 0;
};

}  // namespace

void queuePushedRoom(RoomIndex& index, Room& room) {
    appendName(index.names, room.name);
    index.queued.push_back(&room);
}

void indexQueuedRooms(RoomIndex& index) {
    const std::size_t count = index.queued.size();
    if (count == 0) {
        return;
    }
    makeRoomFor(index, index.used + count);
    const std::size_t mask = index.slots.size() - 1;
    // The next kSlotAhead rooms, read and hashed, their slots already asked for.
    std::array<RoomSlot, kSlotAhead> ahead{};
    QueueReader reader(index);
    for (std::size_t i = 0; i < std::min(count, kSlotAhead); ++i) {
        ahead[i] = reader.next();
        prefetch(&index.slots[ahead[i].hash & mask]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const RoomSlot queued = ahead[i % kSlotAhead];
        if (i + kSlotAhead < count) {
            ahead[i % kSlotAhead] = reader.next();
            prefetch(&index.slots[ahead[i % kSlotAhead].hash & mask]);
        }
        place(index, queued);
    }
    if (index.fallback == nullptr) {
        index.fallback = index.queued.front();
    }
    index.queued = {};  // its memory too: a huge world has none to spare
    index.queuedNamesAt = index.names.size();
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
    // that the low bits the slots are picked by depend on every byte.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ name.size();
    forEachFoldedWord(name, [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    });
    hash *= 0x94D049BB133111EBull;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name, std::size_t hash) {
    if (index.used == 0) {
        return nullptr;
    }
    const std::size_t at =
        slotFor(index, hash, [&](const RoomSlot& slot) { return holdsName(index, slot, name); });
    Room* room = index.slots[at].room;
    return room != nullptr ? room : index.fallback;
}

void prefetchLookup(const RoomIndex& index, std::size_t hash, LookupStep step) {
    if (index.slots.empty()) {
        return;
    }
    const RoomSlot& slot = index.slots[hash & (index.slots.size() - 1)];
    if (step == LookupStep::SLOT) {
        prefetch(&slot);
    } else if (slot.room != nullptr && slot.hash == hash) {
        prefetch(index.names.data() + slot.nameAt);
    }
}

Room* findIndexedRoom(const RoomIndex& index, std::string_view name) {
    return findIndexedRoom(index, name, roomNameHash(name));
}

}  // namespace vrdol
