/*
 * Hashes names over sixteen bytes and compares two runs of one size, both eight bytes a step with
 * a-z folded. The last step ends on the final byte, so nothing past it is read.
 */
#include "world/room_name.h"

namespace vrdol {

std::uint32_t longNameHash(std::string_view name) {
    const char* at = name.data();
    const std::size_t size = name.size();
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ upcaseWord(word)) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    };
    // For 20 bytes this loads at 0 and 8 and the final load starts at 12; for 24 the final load
    // starts at 16 and overlaps nothing.
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        mix(loadLittle<8>(at + i));
    }
    mix(loadLittle<8>(at + size - 8));
    return static_cast<std::uint32_t>((hash * 0x94D049BB133111EBull) >> 32);
}

bool sameFoldedBytes(const char* a, const char* b, std::size_t size) {
    // Below eight, `size - 8` would wrap round.
    if (size < 8) {
        return upcaseWords(nameWords(a, size)) == upcaseWords(nameWords(b, size));
    }
    const auto same = [a, b](std::size_t at) {
        const std::uint64_t x = loadLittle<8>(a + at);
        const std::uint64_t y = loadLittle<8>(b + at);
        return x == y || upcaseWord(x) == upcaseWord(y);
    };
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        if (!same(i)) {
            return false;
        }
    }
    return same(size - 8);
}

}  // namespace vrdol
