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

// The number of `value` when it is what world files mostly hold, 1 to 5 decimal digits and
// nothing else, or -1. Such a value is the same number by the general syntax.
std::int32_t shortDecimal(std::string_view value) {
    if (value.empty() || value.size() > 5) {
        return -1;
    }
    std::int32_t number = 0;
    for (const char c : value) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9) {
            return -1;
        }
        number = number * 10 + static_cast<std::int32_t>(digit);
    }
    return number;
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

WorldNumber readWorldNumber(std::string_view value) {
    const std::int32_t number = shortDecimal(value);
    return number >= 0 ? WorldNumber{true, number} : readAnyWorldNumber(value);
}

std::int16_t toNumber(std::string_view value) {
    const std::int32_t decimal = shortDecimal(value);
    if (decimal >= 0) {
        return static_cast<std::int16_t>(std::min<std::int32_t>(decimal, INT16_MAX));
    }
    const WorldNumber number = readAnyWorldNumber(value);
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(number.value, INT16_MIN, INT16_MAX));
}

}  // namespace vrdol
