// Matching a name against a fixed set of upper-case ASCII names, in any letter case of a-z, with
// one word of the name's bytes, one multiplication and one comparison: the set is hashed
// perfectly into a small table at compile time.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace vrdol {

inline constexpr std::size_t kLongestTableName = 8;

// `Count` (2 or 4) bytes from `at` as one word in the CPU's byte order: one load when running,
// the same value byte by byte at compile time.
template <int Count>
constexpr std::uint64_t bytesAt(const char* at) {
    static_assert(Count == 2 || Count == 4);
    if (!std::is_constant_evaluated()) {
        std::conditional_t<Count == 2, std::uint16_t, std::uint32_t> word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    static_assert(std::endian::native == std::endian::little ||
                  std::endian::native == std::endian::big);
    std::uint64_t word = 0;
    for (int i = 0; i < Count; ++i) {
        const std::uint64_t byte = static_cast<unsigned char>(at[i]);
        const int shift = std::endian::native == std::endian::little ? 8 * i : 8 * (Count - 1 - i);
        word |= byte << shift;
    }
    return word;
}

// The bytes of a name of 3 to 8 bytes in one word: its first and last four (they overlap when it
// is shorter than eight), its four, or its first and last two when it has three. Two names of
// one length have the same word only when they are the same bytes.
constexpr std::uint64_t nameWord(std::string_view name) {
    const char* const last = name.data() + name.size();
    if (name.size() == 3) {
        return bytesAt<2>(name.data()) | bytesAt<2>(last - 2) << 16;
    }
    if (name.size() == 4) {
        return bytesAt<4>(name.data());
    }
    return bytesAt<4>(name.data()) | bytesAt<4>(last - 4) << 32;
}

// `word` with bit 0x20 of every byte cleared. For a table name, all of whose bytes are A-Z, a
// byte of the name folds to the table's byte exactly when it is that letter or its lower-case
// one: the other bytes that differ from A-Z only in bit 0x20 are a-z, and no byte of 0x80 or
// above, nor any other, folds into A-Z.
constexpr std::uint64_t foldedWord(std::uint64_t word) {
    return word & 0xDFDF'DFDF'DFDF'DFDFULL;
}

// True when `name` has a length that a table name can have, so that it has a word.
constexpr bool hashable(std::string_view name) {
    return name.size() - 3 <= kLongestTableName - 3;  // the empty name wraps around
}

// A table of `Slots` (a power of two) slots holding names of 3 to 8 letters A-Z with a code
// each; each name sits in the slot its word's product with `multiplier` picks.
template <std::size_t Slots>
struct NameHashTable {
    struct Slot {
        std::uint64_t word = 0;
        std::uint8_t size = 0;  // 0: no name here
        std::uint8_t code = 0;
    };
    static constexpr int kShift = 64 - std::countr_zero(Slots);

    std::array<Slot, Slots> slots{};
    std::uint64_t multiplier = 0;

    static constexpr std::size_t slotOf(std::uint64_t word, std::uint64_t multiplier) {
        return static_cast<std::size_t>((word * multiplier) >> kShift);
    }

    // The only slot that can hold the name whose folded word is `word`.
    constexpr std::size_t slotOf(std::uint64_t word) const { return slotOf(word, multiplier); }

    // How many names the table holds.
    constexpr std::size_t names() const {
        std::size_t held = 0;
        for (const Slot& slot : slots) {
            held += slot.size != 0 ? 1 : 0;
        }
        return held;
    }

    // The first slot that holds a name, or Slots when none does.
    constexpr std::size_t firstHeld() const {
        std::size_t at = 0;
        while (at < Slots && slots[at].size == 0) {
            ++at;
        }
        return at;
    }

    // True when slot `at` holds the name of `size` bytes whose folded word is `word`.
    constexpr bool holds(std::size_t at, std::uint64_t word, std::size_t size) const {
        return slots[at].word == word && slots[at].size == size;
    }

    // The code of the table's name that `name` is in any letter case of a-z, or `otherwise`.
    constexpr std::uint8_t find(std::string_view name, std::uint8_t otherwise) const {
        if (!hashable(name)) {
            return otherwise;
        }
        const std::uint64_t word = foldedWord(nameWord(name));
        const std::size_t at = slotOf(word);
        return holds(at, word, name.size()) ? slots[at].code : otherwise;
    }
};

struct HashedName {
    std::string_view text;  // 3 to 8 letters A-Z, or none: the entry is left out
    std::uint8_t code;
};

// The table of `names`, with the first multiplier of a fixed sequence that gives every name a
// slot of its own. A name that is not 3 to 8 letters A-Z, or a set that no multiplier tried
// separates, stops the build; entries without a name are passed over.
template <std::size_t Slots, std::size_t N>
consteval NameHashTable<Slots> makeNameHashTable(const std::array<HashedName, N>& names) {
    static_assert((Slots & (Slots - 1)) == 0);
    std::size_t named = 0;
    for (const HashedName& name : names) {
        if (name.text.empty()) {
            continue;
        }
        if (++named > Slots) {
            throw "more names than slots";
        }
        if (name.text.size() < 3 || name.text.size() > kLongestTableName) {
            throw "a table name has 3 to 8 letters";
        }
        for (const char c : name.text) {
            if (c < 'A' || c > 'Z') {
                throw "a table name has only the letters A-Z";
            }
        }
    }
    std::uint64_t multiplier = 0x9E37'79B9'7F4A'7C15ULL;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        NameHashTable<Slots> table{};
        table.multiplier = multiplier;
        bool separated = true;
        for (const HashedName& name : names) {
            if (name.text.empty()) {
                continue;
            }
            const std::uint64_t word = nameWord(name.text);
            auto& slot = table.slots[NameHashTable<Slots>::slotOf(word, multiplier)];
            if (slot.size != 0) {
                separated = false;
                break;
            }
            slot = {word, static_cast<std::uint8_t>(name.text.size()), name.code};
        }
        if (separated) {
            return table;
        }
        multiplier = (multiplier * 6364136223846793005ULL + 1442695040888963407ULL) | 1;
    }
    throw "no multiplier tried gives every name a slot of its own";
}

}  // namespace vrdol
