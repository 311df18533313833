/*
 * Handles texts as bytes: case goes through the ASCII helpers, and cutting relies on substr
 * stopping at the text's end.
 */
#include "text/text.h"

#include "platform/ascii_case.h"

namespace vrdol {

std::string upcaseText(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = upcaseChar(c);
    }
    return result;
}

bool sameName(std::string_view a, std::string_view b) {
    return sameIgnoringCase(a, b);
}

std::string cutText(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, limit));
}

}  // namespace vrdol
