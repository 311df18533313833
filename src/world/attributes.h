// The world file's element and attribute names, their codes, and the one table of which
// element reads which attribute and how: the loader applies attributes by it, the checker
// judges them by it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "text/keywords.h"
#include "world/name_hash.h"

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
inline constexpr KeywordTable kAttributeTable = makeKeywordTable({
    {1, "NAME", ATTR_NAME},
    {2, "DESC", ATTR_DESC},
    {3, "MEET", ATTR_MEET},
    {4, "STR", ATTR_STR},
    {5, "CON", ATTR_CON},
    {6, "DEF", ATTR_DEF},
    {7, "ATTACK", ATTR_ATTACK},
    {8, "LIVE", ATTR_LIVE},
    {9, "PUT", ATTR_PUT},
    {10, "EXP", ATTR_EXP},
    {11, "DOORS", ATTR_DOORS},
    {12, "START", ATTR_START},
    {13, "END", ATTR_END},
    {14, "CURLIVE", ATTR_CURLIVE},
    {15, "AGR", ATTR_AGR},
});

inline const KeywordTable& attributeTable() {
    return kAttributeTable;
}

// The attribute names of the table above by the hash of their bytes, for attributeCode.
inline constexpr NameHashTable<32> kAttributeSlots = []() consteval {
    std::array<HashedName, ATTR_AGR> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = {kAttributeTable[i].text, kAttributeTable[i].code};
    }
    return makeNameHashTable<32>(names);
}
();

// The code of the attribute named `name` in any letter case of a-z, as lookupKeyword finds
// the upper-cased name in the filled attribute table: KEYWORD_UNKNOWN for any other name,
// KEYWORD_EMPTY for the empty one. Matched in place, without a copy; inline, as the loader
// looks up every attribute.
inline KeywordCode attributeCode(std::string_view name) {
    if (name.empty()) {
        return KEYWORD_EMPTY;  // as the table's first empty entry answers
    }
    return kAttributeSlots.find(name, KEYWORD_UNKNOWN);
}

// True when `name` is the attribute NAME in any letter case of a-z: attributeCode(name) ==
// ATTR_NAME, in one compare of its word.
inline bool isNameAttribute(std::string_view name) {
    return name.size() == 4 && (bytesAt<4>(name.data()) & 0xDFDF'DFDFU) == bytesAt<4>("NAME");
}

// The elements of the world file.
enum ElementKind : std::uint8_t {
    ELEMENT_ROOM,
    ELEMENT_CREATURE,
    ELEMENT_ITEM,
    ELEMENT_HERO,
    ELEMENT_DESC,
    ELEMENT_WORLD,
    ELEMENT_UNKNOWN,  // any other name
};

// The element named `name` in any letter case of a-z, matched in place by one word of its
// bytes, the most frequent names first.
inline ElementKind elementKind(std::string_view name) {
    // Four bytes first, in one 32-bit word: ITEM, DESC and ROOM are most tags of a world.
    if (name.size() == 4) {
        const std::uint64_t word = bytesAt<4>(name.data()) & 0xDFDF'DFDFU;  // folded
        return word == bytesAt<4>("ITEM")   ? ELEMENT_ITEM
               : word == bytesAt<4>("DESC") ? ELEMENT_DESC
               : word == bytesAt<4>("ROOM") ? ELEMENT_ROOM
               : word == bytesAt<4>("HERO") ? ELEMENT_HERO
                                            : ELEMENT_UNKNOWN;
    }
    if (name.size() == 8) {
        constexpr std::uint64_t creature = nameWord("CREATURE");
        return foldedWord(nameWord(name)) == creature ? ELEMENT_CREATURE : ELEMENT_UNKNOWN;
    }
    if (name.size() == 5) {
        constexpr std::uint64_t world = nameWord("WORLD");
        return foldedWord(nameWord(name)) == world ? ELEMENT_WORLD : ELEMENT_UNKNOWN;
    }
    return ELEMENT_UNKNOWN;
}

// How an element reads an attribute's value.
enum AttributeUse : std::uint8_t {
    USE_NONE,      // not at all: the game passes it over
    USE_TEXT,      // as it stands (NAME)
    USE_SIGNED,    // a number for a signed 16-bit field (EXP too: it is read as one)
    USE_UNSIGNED,  // a number for an unsigned 16-bit field, read through the signed one
    USE_CLASS,     // a number for the 8-bit placement class (PUT)
    USE_FLAG,      // the goal flag: set by "A" or "a", cleared by any other value (END)
    USE_DOORS,     // door names (DOORS)
    USE_START,     // a room's name (START)
};

// The table attributeUse reads, by attribute code (1 to 15); the columns are ROOM, CREATURE,
// ITEM and HERO. In the header so that a use is known at compile time.
inline constexpr std::array<std::array<AttributeUse, 4>, 16> kAttributeUses = {{
    {},                                                      // no code 0
    {{USE_TEXT, USE_TEXT, USE_TEXT, USE_TEXT}},              // NAME
    {},                                                      // DESC
    {{USE_NONE, USE_UNSIGNED, USE_UNSIGNED, USE_NONE}},      // MEET
    {{USE_NONE, USE_SIGNED, USE_SIGNED, USE_SIGNED}},        // STR
    {{USE_NONE, USE_SIGNED, USE_SIGNED, USE_SIGNED}},        // CON
    {{USE_NONE, USE_UNSIGNED, USE_UNSIGNED, USE_UNSIGNED}},  // DEF
    {{USE_NONE, USE_UNSIGNED, USE_UNSIGNED, USE_UNSIGNED}},  // ATTACK
    {{USE_NONE, USE_SIGNED, USE_SIGNED, USE_SIGNED}},        // LIVE
    {{USE_NONE, USE_NONE, USE_CLASS, USE_NONE}},             // PUT
    {{USE_NONE, USE_SIGNED, USE_NONE, USE_SIGNED}},          // EXP
    {{USE_DOORS, USE_NONE, USE_NONE, USE_NONE}},             // DOORS
    {{USE_NONE, USE_NONE, USE_NONE, USE_START}},             // START
    {{USE_FLAG, USE_FLAG, USE_FLAG, USE_NONE}},              // END
    {{USE_NONE, USE_NONE, USE_SIGNED, USE_SIGNED}},          // CURLIVE
    {{USE_NONE, USE_UNSIGNED, USE_NONE, USE_NONE}},          // AGR
}};

// How `element` reads the attribute of `code`; USE_NONE for DESC, WORLD, an unknown element,
// the attribute DESC and every code the table does not know.
constexpr AttributeUse attributeUse(ElementKind element, KeywordCode code) {
    if (element > ELEMENT_HERO || code >= kAttributeUses.size()) {
        return USE_NONE;
    }
    return kAttributeUses[code][element];
}

// The table of the attributes of `Size` bytes that `Element` (ROOM to HERO) reads, hashed by
// their names.
template <ElementKind Element, std::size_t Size>
consteval NameHashTable<8> makeReadAttributeSlots() {
    std::array<HashedName, ATTR_AGR> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const KeywordEntry& entry = kAttributeTable[i];
        if (attributeUse(Element, entry.code) != USE_NONE && entry.text.size() == Size) {
            names[i] = {entry.text, entry.code};
        }
    }
    return makeNameHashTable<8>(names);
}

// The attributes of `Size` bytes that `Element` reads, by the hash of their names: the loader
// looks each of a tag's names up in the table of its length alone, so that a name the element
// passes over, known or not, is turned away by that same one lookup.
template <ElementKind Element, std::size_t Size>
inline constexpr NameHashTable<8> kReadAttributeSlots = makeReadAttributeSlots<Element, Size>();

// Calls `visit` with the one index below `Count` that equals `index` as its template argument,
// if there is one: a switch over the lengths of names or the slots of a table, written once.
template <std::size_t Count, class Visit>
constexpr void visitIndex(std::size_t index, Visit visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (void)((index == I ? (visit.template operator()<I>(), true) : false) || ...);
    }
    (std::make_index_sequence<Count>{});
}

// The code of the attribute named `name` in any letter case of a-z when `Element` reads it,
// else KEYWORD_UNKNOWN: attributeCode's answer for the attributes of the element alone.
template <ElementKind Element>
constexpr KeywordCode readAttributeCode(std::string_view name) {
    KeywordCode code = KEYWORD_UNKNOWN;
    visitIndex<kLongestTableName + 1>(name.size(), [&]<std::size_t Size>() {
        if constexpr (Size >= 3) {
            code = kReadAttributeSlots<Element, Size>.find(name, KEYWORD_UNKNOWN);
        }
    });
    return code;
}

}  // namespace vrdol
