// Saturating arithmetic for the world records' fields: a result beyond the range of the field
// that receives it stops at the nearest end of that range instead of wrapping round.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vrdol {

// The fields whose sums saturate: the records' statistics and experience.
template <class Field>
concept SaturatingField = std::same_as<Field, std::int16_t> || std::same_as<Field, std::uint16_t> ||
    std::same_as<Field, std::int32_t>;

// `value` clamped into the range of `Field`.
template <SaturatingField Field>
constexpr Field saturate(std::int64_t value) {
    return static_cast<Field>(std::clamp<std::int64_t>(value, std::numeric_limits<Field>::min(),
                                                       std::numeric_limits<Field>::max()));
}

// Adds `delta` (negative to subtract) to `field`, saturating at the field's range.
template <SaturatingField Field>
constexpr void addSaturating(Field& field, std::int64_t delta) {
    field = saturate<Field>(static_cast<std::int64_t>(field) + delta);
}

}  // namespace vrdol
