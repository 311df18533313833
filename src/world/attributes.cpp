#include "world/attributes.h"

namespace vrdol {

void fillAttributeTable(KeywordTable& table) {
    static const char* const kNames[] = {"NAME",  "DESC",   "MEET", "STR",     "CON",
                                         "DEF",   "ATTACK", "LIVE", "PUT",     "EXP",
                                         "DOORS", "START",  "END",  "CURLIVE", "AGR"};
    KeywordCode code = 1;
    for (const char* name : kNames) {
        table[code - 1] = KeywordEntry{name, code};
        ++code;
    }
}

}  // namespace vrdol
