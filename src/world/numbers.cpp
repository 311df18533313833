#include "world/numbers.h"

#include <algorithm>
#include <cstdint>

namespace vrdol {

namespace {

// The value of `c` as a digit of `base` (10 or 16), or -1.
int digitValue(char c, int base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

WorldNumber readAnyWorldNumber(std::string_view value) {
    std::size_t at = value.find_first_not_of(' ');
    if (at == std::string_view::npos) {
        return {};
    }
    const bool negative = value[at] == '-';
    if (value[at] == '+' || value[at] == '-') {
        ++at;
    }
    int base = 10;
    if (at < value.size() && value[at] == '$') {
        base = 16;
        ++at;
    }
    if (at == value.size()) {
        return {};  // a lone sign or "$": no digits
    }
    // The magnitude stops growing far past every field's range, so any run of digits is safe.
    constexpr std::int64_t kFarBeyond = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (; at < value.size(); ++at) {
        const int digit = digitValue(value[at], base);
        if (digit < 0) {
            return {};
        }
        magnitude = std::min(magnitude * base + digit, kFarBeyond);
    }
    return {true, negative ? -magnitude : magnitude};
}

std::int16_t toNumberOutOfLine(std::string_view value) {
    return toNumber(value);
}

}  // namespace vrdol
