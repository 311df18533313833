/*
 * Searches a keyword table from the front and stops at the first exact match.
 */
#include "text/keywords.h"

namespace vrdol {

KeywordCode lookupKeyword(const KeywordTable& table, std::string_view text) {
    for (const KeywordEntry& entry : table) {
        if (entry.text == text) {
            return entry.code;
        }
    }
    return KEYWORD_UNKNOWN;
}

}  // namespace vrdol
