#include "world/doors.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "world/prefetch.h"
#include "world/room_name.h"
#include "xml/byte_scan.h"

#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64))
#include <emmintrin.h>
#define VRDOL_DOOR_BLOCKS 1
#endif

namespace vrdol {

namespace {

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

// The hash of the name of `size` bytes, fewer than sixteen, at the start of `block`: its bytes
// kept, a-z made A-Z, in the words roomNameHash works on.
std::uint32_t blockNameHash(__m128i block, std::size_t size) {
    alignas(16) static constexpr unsigned char kKeep[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF};
    const __m128i name =
        _mm_and_si128(block, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - size)));
    // Signed compares: a byte of 0x80 and above is below 'a' and so never a letter.
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(name, _mm_set1_epi8('a' - 1)),
                                        _mm_cmplt_epi8(name, _mm_set1_epi8('z' + 1)));
    const __m128i folded = _mm_xor_si128(name, _mm_and_si128(lower, _mm_set1_epi8(0x20)));
    const NameWords words{
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(folded)),
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(folded, folded)))};
    return wordedNameHash(words, size);
}

// Calls `take(name, hash)` for each name of a DOORS value in order, with its roomNameHash,
// until `take` answers false. The names are separated by runs of spaces, so a space at either
// end makes an empty name there. One load of sixteen bytes gives a name of fewer, its end,
// the spaces after it and its hash.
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
            if (!take(name, roomNameHash(name)) || at + name.size() == end) {
                return;
            }
            at = skipSpaces(at + name.size(), end);
            continue;
        }
        const std::size_t size =
            spaces != 0 ? static_cast<std::size_t>(std::countr_zero(spaces)) : left;
        if (!take(std::string_view(at, size), blockNameHash(block, size)) || size == left) {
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

// Calls `take(name, hash)` for each name of a DOORS value in order, with its roomNameHash,
// until `take` answers false. The names are separated by runs of spaces, so a space at either
// end makes an empty name there.
template <class Take>
void forEachDoorName(std::string_view value, Take take) {
    const char* at = value.data();
    const char* const end = at + value.size();
    for (;;) {
        const char* space = findAny<' '>(at, end);
        const std::string_view name(at, static_cast<std::size_t>(space - at));
        if (!take(name, roomNameHash(name)) || space == end) {
            return;
        }
        at = skipSpaces(space + 1, end);
    }
}

#endif

// A door name as the split finds it; a plain record, so that an array of them is not cleared.
struct FoundName {
    const char* at;
    std::uint32_t size;
    std::uint32_t hash;
};

// From how many slots on the doors' lookups ask the memory ahead: in a smaller index the
// doors, their names and the slots are in the cache already, and the asking would only cost.
constexpr std::size_t kSlotsToAskAhead = 2048;

// Gives each of the `count` doors at `doors` its target through `lookup`; with `Ahead`, asking
// the memory for each door some doors before its lookup, and then for its name and slot. In a
// large world they are all far beyond the cache, and a lookup would wait for each in turn.
template <bool Ahead>
void resolveEach(Door* const* doors, std::size_t count, const RoomLookup lookup) {
    constexpr std::size_t kDoorAhead = 64;
    constexpr std::size_t kSlotAhead = 32;
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (Ahead) {
            if (i + kDoorAhead < count) {
                prefetch(doors[i + kDoorAhead]);
            }
            if (i + kSlotAhead < count) {
                const Door& ahead = *doors[i + kSlotAhead];
                prefetch(ahead.name.data());
                prefetchSlots(lookup, ahead.hash);
            }
        }
        Door& door = *doors[i];
        door.target = findRoom(lookup, door.name, door.hash);
    }
}

}  // namespace

std::size_t namedDoorCount(std::string_view value) {
    std::size_t count = 0;
    forEachDoorName(value, [&count](std::string_view, std::uint32_t) {
        ++count;
        return true;
    });
    return count;
}

void parseDoors(std::string_view value, Room& room) {
    // One pass over the value splits it and hashes each name while its bytes are at hand; the
    // names after the last door a room can have are not read at all. The list then takes
    // exactly the doors in use, so that a huge world stays small.
    std::array<FoundName, kMaxDoors> found;
    std::size_t count = 0;
    forEachDoorName(value, [&found, &count](std::string_view name, std::uint32_t hash) {
        found[count++] = {name.data(), static_cast<std::uint32_t>(name.size()), hash};
        return count < kMaxDoors;
    });
    room.doors.clear();
    room.doors.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        room.doors.push_back(Door{{found[i].at, found[i].size}, nullptr, found[i].hash});
    }
}

void resolveDoors(const std::vector<Door*>& doors, const RoomIndex& index) {
    if (index.used == 0) {
        for (Door* door : doors) {
            door->target = nullptr;
        }
        return;
    }
    if (index.slots.size() >= kSlotsToAskAhead) {
        resolveEach<true>(doors.data(), doors.size(), lookupOf(index));
    } else {
        resolveEach<false>(doors.data(), doors.size(), lookupOf(index));
    }
}

void resolveDoors(RoomList& rooms, const RoomIndex& index) {
    std::vector<Door*> doors;
    for (Room& room : rooms) {
        for (Door& door : room.doors) {
            doors.push_back(&door);
        }
    }
    resolveDoors(doors, index);
}

void resolveDoors(RoomList& rooms) {
    resolveDoors(rooms, indexRooms(rooms));
}

}  // namespace vrdol
