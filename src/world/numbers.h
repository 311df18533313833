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

// The number of `value` when it is what world files mostly hold, 1 to 5 decimal digits and
// nothing else, or -1. Inline, as the shortcut of the loader's numbers.
constexpr std::int32_t shortDecimal(std::string_view value) {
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

}  // namespace vrdol
