// Keyword tables: fixed lists of upper-case words with their codes, searched by exact text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vrdol {

using KeywordCode = std::uint8_t;

inline constexpr KeywordCode KEYWORD_EMPTY = 0;
inline constexpr KeywordCode KEYWORD_UNKNOWN = 255;

struct KeywordEntry {
    std::string_view text;  // upper case; empty in an unfilled entry
    KeywordCode code = KEYWORD_EMPTY;
};

inline constexpr std::size_t kKeywordEntries = 30;

// Thirty entries; table entry n (1 to 30) is element n-1.
using KeywordTable = std::array<KeywordEntry, kKeywordEntries>;

// One word of a table being built: the entry number it goes to (1 to 30), its text and code.
struct NumberedKeyword {
    std::size_t entry;
    std::string_view text;
    KeywordCode code;
};

// The table with each of `words` at its entry number and every other entry empty. Built at
// compile time: an entry number outside 1 to 30 stops the build.
template <std::size_t N>
consteval KeywordTable makeKeywordTable(const NumberedKeyword (&words)[N]) {
    KeywordTable table{};
    for (const NumberedKeyword& word : words) {
        table.at(word.entry - 1) = KeywordEntry{word.text, word.code};
    }
    return table;
}

// The code of the first entry whose text equals `text` exactly (no case folding, no
// trimming), or KEYWORD_UNKNOWN. The empty text finds the first empty entry (code 0).
KeywordCode lookupKeyword(const KeywordTable& table, std::string_view text);

}  // namespace vrdol
