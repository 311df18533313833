// Lines of an input that nobody edits: a pipe, a file, a terminal in its own line mode.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vrdol {

// Takes bytes from `nextByte` (false once the input has ended) up to the next line feed and
// returns the line without it: a CR right before that LF is dropped, any other CR is kept
// (also one at the very end of the input). At most 255 bytes are kept; the rest of the line is
// taken and discarded. nullopt when the input ended before a single byte.
std::optional<std::string> takeLine(const std::function<bool(char&)>& nextByte);

}  // namespace vrdol
