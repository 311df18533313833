// Reading the process's input descriptor: chunks for lines nobody edits, keys for the line
// editor and the key waits.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/key_decoder.h"

namespace vrdol {

// Waits for input on `fd` and appends what one read gives to `buffer`; retries interrupted
// reads. False at the end of the input or on a read error (nothing appended).
bool readMore(int fd, std::string& buffer);

// The keys typed on a terminal: read as they come, kept in order until they are taken, so keys
// typed ahead wait for the read that takes them.
struct TerminalKeys {
    int fd = -1;
    KeyDecoder decoder;
    std::deque<KeyEvent> keys;
    bool ended = false;  // the input has ended: once the keys are taken, only INPUT_ENDED
    // Bytes taken from the descriptor at once: 1 leaves what follows a key to other readers.
    std::size_t readSize = 4096;
    int wakeFd = -1;  // readable when a signal wants a redraw (see wakeDescriptor); -1: none
};

enum class KeyRead {
    TAKEN,        // the next key is in `key`
    INTERRUPTED,  // a signal came before any key (a resize, a resume): the caller may redraw;
                  // also when the wake descriptor had something
};

// Takes the next key, waiting for it as long as it takes; Key::INPUT_ENDED once the input has
// ended. A key's bytes that stop coming for a moment end the key as it stands (a lone Escape).
KeyRead nextKey(TerminalKeys& input, KeyEvent& key);

// Bytes read from the descriptor already, to be taken as keys before any read.
void addKeyBytes(TerminalKeys& input, std::string_view bytes);

}  // namespace vrdol
