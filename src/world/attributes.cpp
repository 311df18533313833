#include "world/attributes.h"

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

}  // namespace

const KeywordTable& attributeTable() {
    return kAttributeTable;
}

}  // namespace vrdol
