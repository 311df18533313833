// The world file's attribute names and the codes the loader applies them by.
#pragma once

#include "text/keywords.h"

namespace vrdol {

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

// The 15 attribute names in entries 1 to 15 (code = entry number), built once at compile time;
// entries 16 to 30 are empty.
const KeywordTable& attributeTable();

}  // namespace vrdol
