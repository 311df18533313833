#include "text/text.h"

namespace vrdol {

namespace {
char upcaseChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

std::string upcaseText(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = upcaseChar(c);
    }
    return result;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upcaseChar(a[i]) != upcaseChar(b[i])) {
            return false;
        }
    }
    return true;
}

std::string cutText(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, limit));
}

}  // namespace vrdol
