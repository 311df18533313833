// A room's name as the room index sees it: up to sixteen bytes in two machine words, and the
// hash the index files a name under. Doors and rooms work their names out alike through these,
// so a door finds its room by words and hash alone.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace vrdol {

// How many bytes of a name its words hold; a longer name is hashed and compared byte by byte.
inline constexpr std::size_t kWordedNameBytes = 16;

// The bytes of a name of at most kWordedNameBytes bytes: bytes 0 to 7 in `low`, 8 to 15 in
// `high`, each word with its first byte lowest and zeros past the name.
// No member is set by default, so that an array of records holding words is not cleared first.
struct NameWords {
    std::uint64_t low;
    std::uint64_t high;

    friend bool operator==(const NameWords&, const NameWords&) = default;
};

// `Bytes` bytes from `at` as one word with the first byte lowest, whatever the CPU's order.
template <std::size_t Bytes>
std::uint64_t loadLittle(const char* at) {
    static_assert(Bytes == 4 || Bytes == 8);
    if constexpr (std::endian::native == std::endian::little) {
        std::conditional_t<Bytes == 4, std::uint32_t, std::uint64_t> word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    } else {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < Bytes; ++i) {
            word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
        }
        return word;
    }
}

// The words of the `size` bytes at `at`, `size` at most kWordedNameBytes. Loads that overlap
// take every byte without reading one past the name: the last eight from the end shifted down,
// for fewer than eight the first and last four, for fewer than four the bytes one by one.
inline NameWords nameWords(const char* at, std::size_t size) {
    if (size >= 8) {
        const std::uint64_t low = loadLittle<8>(at);
        const std::uint64_t high =
            size > 8 ? loadLittle<8>(at + size - 8) >> (8 * (kWordedNameBytes - size)) : 0;
        return {low, high};
    }
    if (size >= 4) {
        return {loadLittle<4>(at) | loadLittle<4>(at + size - 4) << (8 * (size - 4)), 0};
    }
    if (size == 0) {
        return {0, 0};
    }
    const auto byte = [at](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
    };
    return {byte(0) | byte(size / 2) | byte(size - 1), 0};
}

// `word` with each of its bytes a-z made A-Z: a byte is a lower-case letter when its top bit is
// clear and its low seven bits are from 'a' to 'z'. No sum carries into the next byte.
constexpr std::uint64_t upcaseWord(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kTops = kOnes * 0x80;
    const std::uint64_t low = word & ~kTops;
    const std::uint64_t fromA = low + kOnes * (0x80 - 'a');
    const std::uint64_t pastZ = low + kOnes * (0x80 - 'z' - 1);
    const std::uint64_t lower = fromA & ~(pastZ | word) & kTops;
    return word ^ (lower >> 2);  // 0x80 >> 2 is the case bit
}

// `words` with a-z made A-Z.
constexpr NameWords upcaseWords(NameWords words) {
    return {upcaseWord(words.low), upcaseWord(words.high)};
}

// The hash of a name of `size` bytes, at most kWordedNameBytes, whose words with a-z made A-Z
// are `folded`: its 32 bits are the top of a product that every bit of the name went into, so
// names that differ anywhere, in a byte without case too, hash apart.
constexpr std::uint32_t wordedNameHash(NameWords folded, std::size_t size) {
    const std::uint64_t mixed = (folded.low ^ 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
    const std::uint64_t hash = (mixed ^ folded.high ^ size) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(hash >> 32);
}

// The hash of a name of more than kWordedNameBytes bytes, by the same rule: its folded words
// from the start, the last eight overlapping those before, each mixed in by a multiply.
std::uint32_t longNameHash(std::string_view name);

// The words of `name`, of at most kWordedNameBytes bytes, with a-z made A-Z.
inline NameWords foldedWords(std::string_view name) {
    return upcaseWords(nameWords(name.data(), name.size()));
}

// The hash the room index files `name` under: names that match (a-z folded) hash alike.
inline std::uint32_t roomNameHash(std::string_view name) {
    if (name.size() > kWordedNameBytes) {
        return longNameHash(name);
    }
    return wordedNameHash(foldedWords(name), name.size());
}

// True when `a` and `b`, of one size, are the same with a-z folded: a word at a time, the
// last eight bytes overlapping those before.
bool sameFoldedBytes(const char* a, const char* b, std::size_t size);

}  // namespace vrdol
