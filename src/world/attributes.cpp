#include "world/attributes.h"

#include <array>

#include "platform/ascii_case.h"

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

// True when `name` with a-z folded is `upper`, an upper-case keyword of the same length.
bool foldedEquals(std::string_view name, std::string_view upper) {
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (upcaseChar(name[i]) != upper[i]) {
            return false;
        }
    }
    return true;
}

// By attribute code (1 to 15); the columns are ROOM, CREATURE, ITEM and HERO.
constexpr std::array<std::array<AttributeUse, 4>, 16> kUses = {{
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

// The candidate code for a name by its length and first letter: at most one attribute name
// shares both, so one comparison decides.
KeywordCode candidateCode(std::string_view name) {
    const char first = upcaseChar(name[0]);
    switch (name.size()) {
        case 3:
            switch (first) {
                case 'S':
                    return ATTR_STR;
                case 'C':
                    return ATTR_CON;
                case 'D':
                    return ATTR_DEF;
                case 'P':
                    return ATTR_PUT;
                case 'E':
                    return upcaseChar(name[1]) == 'X' ? ATTR_EXP : ATTR_END;
                case 'A':
                    return ATTR_AGR;
                default:
                    return KEYWORD_UNKNOWN;
            }
        case 4:
            switch (first) {
                case 'N':
                    return ATTR_NAME;
                case 'D':
                    return ATTR_DESC;
                case 'M':
                    return ATTR_MEET;
                case 'L':
                    return ATTR_LIVE;
                default:
                    return KEYWORD_UNKNOWN;
            }
        case 5:
            return first == 'D' ? ATTR_DOORS : first == 'S' ? ATTR_START : KEYWORD_UNKNOWN;
        case 6:
            return first == 'A' ? ATTR_ATTACK : KEYWORD_UNKNOWN;
        case 7:
            return first == 'C' ? ATTR_CURLIVE : KEYWORD_UNKNOWN;
        default:
            return KEYWORD_UNKNOWN;
    }
}

}  // namespace

const KeywordTable& attributeTable() {
    return kAttributeTable;
}

KeywordCode attributeCode(std::string_view name) {
    if (name.empty()) {
        return KEYWORD_EMPTY;  // as the table's first empty entry answers
    }
    if (name.size() < 3) {
        return KEYWORD_UNKNOWN;
    }
    const KeywordCode code = candidateCode(name);
    if (code == KEYWORD_UNKNOWN || !foldedEquals(name, kAttributeTable[code - 1].text)) {
        return KEYWORD_UNKNOWN;
    }
    return code;
}

ElementKind elementKind(std::string_view name) {
    static constexpr std::string_view kElements[] = {"ROOM", "CREATURE", "ITEM",
                                                     "HERO", "DESC",     "WORLD"};
    ElementKind kind = ELEMENT_UNKNOWN;
    switch (name.size()) {
        case 4:
            switch (upcaseChar(name[0])) {
                case 'R':
                    kind = ELEMENT_ROOM;
                    break;
                case 'I':
                    kind = ELEMENT_ITEM;
                    break;
                case 'H':
                    kind = ELEMENT_HERO;
                    break;
                case 'D':
                    kind = ELEMENT_DESC;
                    break;
                default:
                    return ELEMENT_UNKNOWN;
            }
            break;
        case 5:
            kind = ELEMENT_WORLD;
            break;
        case 8:
            kind = ELEMENT_CREATURE;
            break;
        default:
            return ELEMENT_UNKNOWN;
    }
    return foldedEquals(name, kElements[kind]) ? kind : ELEMENT_UNKNOWN;
}

AttributeUse attributeUse(ElementKind element, KeywordCode code) {
    if (element > ELEMENT_HERO || code >= kUses.size()) {
        return USE_NONE;
    }
    return kUses[code][element];
}

}  // namespace vrdol
