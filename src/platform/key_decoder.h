// Keys from a terminal's byte stream: each escape sequence taken whole, each UTF-8 letter whole.
// Any console whose input is such a stream (a POSIX terminal, a terminal in a web page) feeds
// its bytes here and hands the keys to the line editor.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vrdol {

// What one key asks of a line being typed.
enum class Key {
    CHARACTER,  // `text` holds the bytes of one typed character
    LEFT,
    RIGHT,
    HOME,              // also Ctrl-A
    END,               // also Ctrl-E
    BACKSPACE,         // also Ctrl-H
    DELETE_CHARACTER,  // the Delete key: the character at the cursor
    DELETE_TO_START,   // Ctrl-U
    DELETE_TO_END,     // Ctrl-K
    DELETE_WORD,       // Ctrl-W: the word before the cursor
    REDRAW,            // Ctrl-L
    END_OR_DELETE,     // Ctrl-D: the end of the input on an empty line
    INTERRUPT,         // Ctrl-C
    UP,
    DOWN,
    TAB,
    ENTER,
    INPUT_ENDED,  // the input has no more keys
    IGNORED,      // a key that means nothing here: a function key, Alt with a key, Escape
};

struct KeyEvent {
    Key key = Key::IGNORED;
    std::string text;  // for Key::CHARACTER only

    bool operator==(const KeyEvent&) const = default;
};

// The decoder's place inside a key whose bytes have begun but not ended.
struct KeyDecoder {
    enum class State { GROUND, LETTER, ESCAPE, ALT_LETTER, CSI, CSI_LINUX, SS3 };
    State state = State::GROUND;
    std::string partial;     // the bytes of the key so far
    std::size_t needed = 0;  // continuation bytes still to come (Letter, AltLetter)
};

// Takes the next byte; appends to `keys` every key that it completes (none while a key's
// bytes go on). A byte that cannot continue the open key ends it and starts the next one.
void decodeKeyByte(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys);

// True while a key's bytes have begun and not ended. A terminal sends a key's bytes at once,
// so a caller that sees no more bytes for a moment calls finishKey.
bool keyPending(const KeyDecoder& decoder);

// Ends the open key as it stands: a lone Escape or a cut escape sequence is IGNORED, the bytes
// of a cut UTF-8 letter become characters of one byte each.
void finishKey(KeyDecoder& decoder, std::vector<KeyEvent>& keys);

}  // namespace vrdol
