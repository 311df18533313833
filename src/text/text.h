// Short texts: every text of the game is a byte string of at most 255 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vrdol {

// The most bytes a short text holds; longer input is cut to this.
inline constexpr std::size_t kShortTextMax = 255;

// Returns a copy of `text` with a-z replaced by A-Z; every other byte is kept as it is.
std::string upcaseText(std::string_view text);

// True when `upcaseText` of both texts is the same, whole: same length, same bytes.
bool sameName(std::string_view a, std::string_view b);

// Returns the first `limit` bytes of `text` (all of it when shorter).
std::string cutText(std::string_view text, std::size_t limit = kShortTextMax);

}  // namespace vrdol
