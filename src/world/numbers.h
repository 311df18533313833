// The numbers of a world file's attribute values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace vrdol {

// A world file's number as written, before it is fitted into a field: optional leading spaces,
// an optional sign, then decimal digits or "$" and hexadecimal digits, and nothing after them.
struct WorldNumber {
    bool valid = false;      // false when the value is no number at all (read as 0)
    std::int64_t value = 0;  // stops growing far beyond every field's range
};

// The number of `value` by that syntax, read in full: readWorldNumber gives the same.
WorldNumber readAnyWorldNumber(std::string_view value);

// The value of the decimal digit `c`, or a number above 9 when `c` is no digit.
constexpr std::uint32_t digitOf(char c) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
}

// The number of `value` when it is one or two decimal digits and nothing else, as most values
// are, or -1: a number that fits every field as it stands.
constexpr std::int32_t oneOrTwoDigits(std::string_view value) {
    const auto digit = [&value](std::size_t at) { return digitOf(value[at]); };
    if (value.size() == 1) {
        return digit(0) <= 9 ? static_cast<std::int32_t>(digit(0)) : -1;
    }
    if (value.size() == 2 && digit(0) <= 9 && digit(1) <= 9) {
        return static_cast<std::int32_t>(digit(0) * 10 + digit(1));
    }
    return -1;
}

// The number of `value` when it is three decimal digits and nothing else, or -1: at most 999,
// within every 16-bit field as it stands.
constexpr std::int32_t threeDigits(std::string_view value) {
    const auto digit = [&value](std::size_t at) { return digitOf(value[at]); };
    if (value.size() == 3 && digit(0) <= 9 && digit(1) <= 9 && digit(2) <= 9) {
        return static_cast<std::int32_t>(digit(0) * 100 + digit(1) * 10 + digit(2));
    }
    return -1;
}

// The number of `value` when it is what world files mostly hold, 1 to 5 decimal digits and
// nothing else, or -1. Inline, as the shortcut of the loader's numbers.
constexpr std::int32_t shortDecimal(std::string_view value) {
    if (value.size() <= 2) {
        return oneOrTwoDigits(value);
    }
    if (value.size() == 3) {
        return threeDigits(value);
    }
    if (value.size() > 5) {
        return -1;
    }
    std::int32_t number = 0;
    for (const char c : value) {
        if (digitOf(c) > 9) {
            return -1;
        }
        number = number * 10 + static_cast<std::int32_t>(digitOf(c));
    }
    return number;
}

inline WorldNumber readWorldNumber(std::string_view value) {
    const std::int32_t decimal = shortDecimal(value);
    return decimal >= 0 ? WorldNumber{true, decimal} : readAnyWorldNumber(value);
}

// The number of a world file's value fitted into 16 bits: 0 when it is no number, the nearest
// end of the range when it lies beyond it.
inline std::int16_t toNumber(std::string_view value) {
    const std::int32_t decimal = shortDecimal(value);
    const std::int64_t number = decimal >= 0 ? decimal : readAnyWorldNumber(value).value;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(number, INT16_MIN, INT16_MAX));
}

// The same as toNumber, out of line: for the loader, which settles the values of up to three
// digits itself and keeps the rest of the reading out of its loop.
std::int16_t toNumberOutOfLine(std::string_view value);

}  // namespace vrdol
