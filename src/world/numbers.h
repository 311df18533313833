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
    const auto digit = [&value](std::size_t at) {
        return static_cast<std::int32_t>(static_cast<unsigned char>(value[at])) - '0';
    };
    const auto isDigit = [](std::int32_t d) { return static_cast<std::uint32_t>(d) <= 9; };
    // One or two digits, most values, straight through; three to five in a loop.
    switch (value.size()) {
        case 1:
            return isDigit(digit(0)) ? digit(0) : -1;
        case 2:
            return isDigit(digit(0)) && isDigit(digit(1)) ? digit(0) * 10 + digit(1) : -1;
        case 3:
        case 4:
        case 5: {
            std::int32_t number = 0;
            for (std::size_t at = 0; at < value.size(); ++at) {
                if (!isDigit(digit(at))) {
                    return -1;
                }
                number = number * 10 + digit(at);
            }
            return number;
        }
        default:
            return -1;
    }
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
