#include "world/doors.h"

#include <array>
#include <bit>
#include <cstdint>

#include "world/prefetch.h"
#include "world/room_name.h"
#include "xml/byte_scan.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64))
#include <emmintrin.h>
#define VRDOL_DOOR_BLOCKS 1
#endif

namespace vrdol {

namespace {

// What a door keeps of `name` to be found by: its foldedWords, zeros for a longer name.
NameWords doorWords(std::string_view name) {
    return name.size() <= kWordedNameBytes ? foldedWords(name) : NameWords{0, 0};
}

// The first byte at or after `at` in [at, end) that is not a space, or `end`.
const char* skipSpaces(const char* at, const char* end) {
    while (at < end && *at == ' ') {
        ++at;
    }
    return at;
}

#if defined(VRDOL_DOOR_BLOCKS)

// Sixteen bytes from `at`: the bytes before `end`, zeros after them. Only the bytes before
// `end` are read.
__m128i blockAt(const char* at, const char* end) {
    if (end - at >= 16) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    }
    const NameWords words = nameWords(at, static_cast<std::size_t>(end - at));
    return _mm_set_epi64x(static_cast<long long>(words.high), static_cast<long long>(words.low));
}

// The foldedWords of the name of `size` bytes, fewer than sixteen, at the start of `block`.
NameWords blockWords(__m128i block, std::size_t size) {
    alignas(16) static constexpr unsigned char kKeep[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF};
    const __m128i name =
        _mm_and_si128(block, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - size)));
    // Signed compares: a byte of 0x80 and above is below 'a' and so never a letter.
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(name, _mm_set1_epi8('a' - 1)),
                                        _mm_cmplt_epi8(name, _mm_set1_epi8('z' + 1)));
    const __m128i folded = _mm_xor_si128(name, _mm_and_si128(lower, _mm_set1_epi8(0x20)));
    return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(folded)),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(folded, folded)))};
}

// Calls `take(name, words)` for each name of a DOORS value in order, with its doorWords, until
// `take` answers false. The names are separated by runs of spaces, so a space at either end
// makes an empty name there. One load of sixteen bytes gives a name of fewer, its end, the
// spaces after it and its words.
template <class Take>
void forEachDoorName(std::string_view value, Take take) {
    const char* at = value.data();
    const char* const end = at + value.size();
    for (;;) {
        const __m128i block = blockAt(at, end);
        const auto spaces =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' '))));
        const auto left = static_cast<std::size_t>(end - at);
        if (spaces == 0 && left >= 16) {  // a name of sixteen bytes or more
            const std::string_view name(at,
                                        static_cast<std::size_t>(findAny<' '>(at + 16, end) - at));
            if (!take(name, doorWords(name)) || at + name.size() == end) {
                return;
            }
            at = skipSpaces(at + name.size(), end);
            continue;
        }
        const std::size_t size =
            spaces != 0 ? static_cast<std::size_t>(std::countr_zero(spaces)) : left;
        if (!take(std::string_view(at, size), blockWords(block, size)) || size == left) {
            return;
        }
        // The bytes after `end` are zeros, so the run of spaces ends within the value.
        const auto run = static_cast<std::size_t>(std::countr_one(spaces >> size));
        at += size + run;
        if (size + run == 16) {
            at = skipSpaces(at, end);
        }
    }
}

#else

// Calls `take(name, words)` for each name of a DOORS value in order, with its doorWords, until
// `take` answers false. The names are separated by runs of spaces, so a space at either end
// makes an empty name there.
template <class Take>
void forEachDoorName(std::string_view value, Take take) {
    const char* at = value.data();
    const char* const end = at + value.size();
    for (;;) {
        const char* space = findAny<' '>(at, end);
        const std::string_view name(at, static_cast<std::size_t>(space - at));
        if (!take(name, doorWords(name)) || space == end) {
            return;
        }
        at = skipSpaces(space + 1, end);
    }
}

#endif

// A door name as the split finds it; a plain record, so that an array of them is not cleared.
struct FoundName {
    const char* at;
    std::size_t size;
    NameWords folded;
};

// The roomNameHash of the door's name, from its words when it has them.
std::uint32_t doorHash(const Door& door) {
    return door.name.size() <= kWordedNameBytes ? wordedNameHash(door.folded, door.name.size())
                                                : longNameHash(door.name);
}

// From how many slots on the doors' lookups ask the memory ahead: in a smaller index the
// doors and the slots are in the cache already, and the asking would only cost.
constexpr std::size_t kSlotsToAskAhead = 2048;

// Gives the doors of `room` their targets through `lookup`. A door holds its name's words, so
// the name itself, in the file, is not read.
void resolveRoom(Room& room, const RoomLookup& lookup) {
    for (Door& door : room.doors) {
        door.target = findRoom(lookup, door.name, doorHash(door), door.folded);
    }
}

// Gives the doors of every room of `rooms` their targets through `lookup`, asking the memory
// ahead: in a large world the rooms, their doors and the slots are far beyond the cache, and
// a lookup would wait for each in turn. The rooms a little ahead have their doors asked for,
// and those nearer ahead the slots where their doors' lookups start.
void resolveAskingAhead(RoomList& rooms, const RoomLookup& lookup) {
    constexpr int kDoorsAhead = 24;  // rooms
    constexpr int kSlotsAhead = 12;  // rooms, about 32 doors
    const auto askForDoors = [](const Room& room) { prefetch(room.doors.data()); };
    const auto askForSlots = [&lookup](const Room& room) {
        for (const Door& door : room.doors) {
            prefetchSlots(lookup, doorHash(door));
        }
    };
    auto doorsAhead = rooms.begin();
    auto slotsAhead = rooms.begin();
    for (int i = 0; i < kDoorsAhead && doorsAhead != rooms.end(); ++i) {
        askForDoors(*doorsAhead++);
    }
    for (int i = 0; i < kSlotsAhead && slotsAhead != rooms.end(); ++i) {
        askForSlots(*slotsAhead++);
    }
    for (Room& room : rooms) {
        if (doorsAhead != rooms.end()) {
            askForDoors(*doorsAhead++);
        }
        if (slotsAhead != rooms.end()) {
            askForSlots(*slotsAhead++);
        }
        resolveRoom(room, lookup);
    }
}

}  // namespace

std::size_t namedDoorCount(std::string_view value) {
    std::size_t count = 0;
    forEachDoorName(value, [&count](std::string_view, const NameWords&) {
        ++count;
        return true;
    });
    return count;
}

void parseDoors(std::string_view value, Room& room) {
    // One pass over the value splits it and folds each name into its words while its bytes are
    // at hand; the names after the last door a room can have are not read at all. The list then
    // takes exactly the doors in use, so that a huge world stays small.
    std::array<FoundName, kMaxDoors> found;
    std::size_t count = 0;
    forEachDoorName(value, [&found, &count](std::string_view name, const NameWords& folded) {
        found[count++] = {name.data(), name.size(), folded};
        return count < kMaxDoors;
    });
    room.doors.clear();
    room.doors.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        room.doors.push_back(Door{{found[i].at, found[i].size}, nullptr, found[i].folded});
    }
}

void resolveDoors(RoomList& rooms, const RoomIndex& index) {
    if (index.used == 0) {
        return;  // no room, and so no door
    }
    const RoomLookup lookup = lookupOf(index);
    if (index.slots.size() >= kSlotsToAskAhead) {
        resolveAskingAhead(rooms, lookup);
        return;
    }
    for (Room& room : rooms) {
        resolveRoom(room, lookup);
    }
}

void resolveDoors(RoomList& rooms) {
    resolveDoors(rooms, indexRooms(rooms));
}

}  // namespace vrdol
