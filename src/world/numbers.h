// The numbers of a world file's attribute values.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrdol {

// A world file's number as written, before it is fitted into a field: optional leading spaces,
// an optional sign, then decimal digits or "$" and hexadecimal digits, and nothing after them.
struct WorldNumber {
    bool valid = false;      // false when the value is no number at all (read as 0)
    std::int64_t value = 0;  // stops growing far beyond every field's range
};
WorldNumber readWorldNumber(std::string_view value);

// The same number, read by the general syntax alone, without the shortcut readWorldNumber takes
// for a short run of decimal digits: the two always agree.
WorldNumber readAnyWorldNumber(std::string_view value);

// The number of a world file's value fitted into 16 bits: 0 when it is no number, the nearest
// end of the range when it lies beyond it.
std::int16_t toNumber(std::string_view value);

}  // namespace vrdol
