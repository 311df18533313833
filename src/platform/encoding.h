// What the game's bytes look like on a UTF-8 terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vrdol {

// Turns the game's bytes into UTF-8 that is safe to print: printable ASCII and valid UTF-8
// sequences stay as they are; any other byte >= 0x80 is its code page 852 letter (0xA0 is a,
// 0xA1 is i with an acute); line feed and tab stay; every other control byte becomes the code
// page's visible glyph (0x00 a space). The result never holds an escape or a carriage return.
// A text of 254 bytes or more, as long as a world file's value or a typed line is kept, that
// ends in the first bytes of a UTF-8 letter cut off there shows without them.
std::string encodeForTerminal(std::string_view bytes);

// How many bytes at the end of `bytes` are the well-formed beginning of a UTF-8 letter that
// stops short: 1 to 3, or 0 when the text does not end so.
std::size_t cutLetterLength(std::string_view bytes);

// Appends the UTF-8 bytes of the Unicode character `code` (one to four bytes) to `out`.
void appendUtf8(std::string& out, char32_t code);

// How many bytes of `bytes` from `at` (before its end) make the one character the terminal
// shows there: a whole well-formed UTF-8 sequence as encodeForTerminal keeps it, else 1.
std::size_t characterLengthAt(std::string_view bytes, std::size_t at);

}  // namespace vrdol
