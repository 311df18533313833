/*
 * Turns attribute and element names of the world file into codes. The attribute table, in entry
 * order, is the source of the hashed table that attributeCode searches, so the two cannot drift
 * apart; element names have a hashed table of their own.
 */
#include "world/attributes.h"

#include <array>

#include "world/name_table.h"

namespace vrdol {

namespace {

constexpr KeywordTable kAttributeTable = makeKeywordTable({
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

// The attribute names by the multiplicative hash of their bytes, built from the table above.
constexpr auto kAttributeSlots = []() consteval {
    std::array<TableName, ATTR_AGR> names{};
    // ATTR_AGR, 15, is the highest code and so the number of names; index 0 takes NAME, index 14
    // takes AGR.
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = {kAttributeTable[i].text, kAttributeTable[i].code};
    }
    return makeNameTable<32>(names);
}
();

constexpr NameTable<16> kElementSlots = makeNameTable<16>(std::array<TableName, 6>{{
    {"ROOM", ELEMENT_ROOM},
    {"CREATURE", ELEMENT_CREATURE},
    {"ITEM", ELEMENT_ITEM},
    {"HERO", ELEMENT_HERO},
    {"DESC", ELEMENT_DESC},
    {"WORLD", ELEMENT_WORLD},
}});

}  // namespace

const KeywordTable& attributeTable() {
    return kAttributeTable;
}

KeywordCode attributeCode(std::string_view name) {
    if (name.empty()) {
        return KEYWORD_EMPTY;  // as the table's first empty entry answers
    }
    return kAttributeSlots.find(name, KEYWORD_UNKNOWN);
}

ElementKind elementKind(std::string_view name) {
    // The table stores ElementKind values as codes, so a cast turns the answer back,
    // ELEMENT_UNKNOWN included.
    return static_cast<ElementKind>(kElementSlots.find(name, ELEMENT_UNKNOWN));
}

}  // namespace vrdol
