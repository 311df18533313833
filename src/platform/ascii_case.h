// ASCII letter case, the only case the game ever folds: a-z against A-Z. Every other byte, the
// accented letters of any code page and of UTF-8 included, has no case. Every layer folds with
// these, from the line editor up, so that a name matches alike wherever it is compared.
#pragma once

#include <cstddef>
#include <string_view>

namespace vrdol {

// `c` with a-z made A-Z; every other byte as it is.
constexpr char upcaseChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// `c` with A-Z made a-z; every other byte as it is.
constexpr char downcaseChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when `a` and `b` are the same with a-z folded, whole: same length, same bytes.
constexpr bool sameIgnoringCase(std::string_view a, std::string_view b) {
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

}  // namespace vrdol
