// Keyword tables: fixed lists of upper-case words with their codes, searched by exact text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vrdol {

using KeywordCode = std::uint8_t;

inline constexpr KeywordCode KEYWORD_EMPTY = 0;
inline constexpr KeywordCode KEYWORD_UNKNOWN = 255;

struct KeywordEntry {
    std::string text;  // upper case; empty in an unfilled entry
    KeywordCode code = KEYWORD_EMPTY;
};

inline constexpr std::size_t kKeywordEntries = 30;

// Thirty entries; table entry n (1 to 30) is element n-1.
using KeywordTable = std::array<KeywordEntry, kKeywordEntries>;

// The code of the first entry whose text equals `text` exactly (no case folding, no
// trimming), or KEYWORD_UNKNOWN. The empty text finds the first empty entry (code 0).
KeywordCode lookupKeyword(const KeywordTable& table, std::string_view text);

}  // namespace vrdol
