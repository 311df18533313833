// The character source under the tag reader: the world file's bytes as one stream, without
// line ends (CR, and a LF right after it), ending at the end mark Ctrl-Z or the file's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

#include "xml/tag_reader.h"

namespace vrdol {

// What nextChar and readUntil deliver once the input is exhausted.
inline constexpr int kEndOfInput = -1;

// Sets of characters at which readUntil stops; they may be combined with "|".
enum StopSet : std::uint8_t {
    STOP_TAG_START = 1,  // "<"
    STOP_NAME_END = 2,   // whitespace (tab, LF, CR, space) or ">"
    STOP_CLOSE_END = 4,  // ">"
    STOP_EQUALS = 8,     // "="
    STOP_QUOTE = 16,     // the double quote
};

// Puts the reader onto `in` (nil for no input at all): nothing buffered, more input to come,
// positions counted from line 1, column 1.
void resetReader(DataFile& file, std::istream* in);

// Delivers the next character of the stream as 0 to 255, or kEndOfInput (clearing moreInput).
int nextChar(DataFile& file);

// Delivers characters, appending each to `out` while `out` is shorter than `limit`, until one
// of `stops` is delivered; returns that one, which is not appended, or kEndOfInput.
int readUntil(DataFile& file, std::uint8_t stops, std::string& out, std::size_t limit);

// The line and column in the file of the character delivered last.
TextPosition lastPosition(DataFile& file);

}  // namespace vrdol
