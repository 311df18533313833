// Reading the process's input descriptor: chunks for lines, single keys for key waits.
#pragma once

#include <string>

namespace vrdol {

// Waits for input on `fd` and appends what one read gives to `buffer`; retries interrupted
// reads. False at the end of the input or on a read error (nothing appended).
bool readMore(int fd, std::string& buffer);

// Reads and discards one key press from `fd`, a terminal in key mode: a single byte, a whole
// UTF-8 character, or a whole escape sequence (an arrow or function key, Alt with a key), so
// no byte of that key is left for the next read. False when the input has ended.
bool discardOneKey(int fd);

}  // namespace vrdol
