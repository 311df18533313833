// The two keyword tables: the player's command words and the world file's attribute names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vrdol {

using KeywordCode = std::uint8_t;

inline constexpr KeywordCode KEYWORD_EMPTY = 0;
inline constexpr KeywordCode KEYWORD_UNKNOWN = 255;

inline constexpr KeywordCode CMD_RIGHT_HAND = 1;
inline constexpr KeywordCode CMD_LEFT_HAND = 2;
inline constexpr KeywordCode CMD_USE = 3;
inline constexpr KeywordCode CMD_BODY = 5;
inline constexpr KeywordCode CMD_GO = 10;
inline constexpr KeywordCode CMD_TAKE = 11;
inline constexpr KeywordCode CMD_ATTACK = 13;
inline constexpr KeywordCode CMD_CHARACTER = 14;
inline constexpr KeywordCode CMD_INVENTORY = 15;
inline constexpr KeywordCode CMD_EXAMINE = 16;
inline constexpr KeywordCode CMD_LOOK = 17;
inline constexpr KeywordCode CMD_DROP = 18;
inline constexpr KeywordCode CMD_QUIT = 200;

inline constexpr KeywordCode ATTR_NAME = 1;
inline constexpr KeywordCode ATTR_DESC = 2;
inline constexpr KeywordCode ATTR_MEET = 3;
inline constexpr KeywordCode ATTR_STR = 4;
inline constexpr KeywordCode ATTR_CON = 5;
inline constexpr KeywordCode ATTR_DEF = 6;
inline constexpr KeywordCode ATTR_ATTACK = 7;
inline constexpr KeywordCode ATTR_LIVE = 8;
inline constexpr KeywordCode ATTR_PUT = 9;
inline constexpr KeywordCode ATTR_EXP = 10;
inline constexpr KeywordCode ATTR_DOORS = 11;
inline constexpr KeywordCode ATTR_START = 12;
inline constexpr KeywordCode ATTR_END = 13;
inline constexpr KeywordCode ATTR_CURLIVE = 14;
inline constexpr KeywordCode ATTR_AGR = 15;

struct KeywordEntry {
    std::string text;  // upper case; empty in an unfilled entry
    KeywordCode code = KEYWORD_EMPTY;
};

inline constexpr std::size_t kKeywordEntries = 30;

// Thirty entries; table entry n (1 to 30) is element n-1.
using KeywordTable = std::array<KeywordEntry, kKeywordEntries>;

// Writes the 29 command words with their codes; entry 4 stays empty.
void fillCommandTable(KeywordTable& table);

// Writes the 15 attribute names into entries 1 to 15 (code = entry number).
void fillAttributeTable(KeywordTable& table);

// The code of the first entry whose text equals `text` exactly (no case folding, no
// trimming), or KEYWORD_UNKNOWN. The empty text finds the first empty entry (code 0).
KeywordCode lookupKeyword(const KeywordTable& table, std::string_view text);

}  // namespace vrdol
