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
    Character,  // `text` holds the bytes of one typed character
    Left,
    Right,
    Home,       // also Ctrl-A
    End,        // also Ctrl-E
    Backspace,  // also Ctrl-H
    Delete,
    DeleteToStart,  // Ctrl-U
    DeleteToEnd,    // Ctrl-K
    DeleteWord,     // Ctrl-W: the word before the cursor
    Redraw,         // Ctrl-L
    EndOrDelete,    // Ctrl-D: the end of the input on an empty line
    Interrupt,      // Ctrl-C
    Up,
    Down,
    Tab,
    Enter,
    InputEnded,  // the input has no more keys
    Ignored,     // a key that means nothing here: a function key, Alt with a key, Escape
};

struct KeyEvent {
    Key key = Key::Ignored;
    std::string text;  // for Key::Character only

    bool operator==(const KeyEvent&) const = default;
};

// The decoder's place inside a key whose bytes have begun but not ended.
struct KeyDecoder {
    enum class State { Ground, Letter, Escape, AltLetter, Csi, CsiLinux, Ss3 };
    State state = State::Ground;
    std::string partial;     // the bytes of the key so far
    std::size_t needed = 0;  // continuation bytes still to come (Letter, AltLetter)
};

// Takes the next byte; appends to `keys` every key that it completes (none while a key's
// bytes go on). A byte that cannot continue the open key ends it and starts the next one.
void decodeKeyByte(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys);

// True while a key's bytes have begun and not ended. A terminal sends a key's bytes at once,
// so a caller that sees no more bytes for a moment calls finishKey.
bool keyPending(const KeyDecoder& decoder);

// Ends the open key as it stands: a lone Escape or a cut escape sequence is Ignored, the bytes
// of a cut UTF-8 letter become characters of one byte each.
void finishKey(KeyDecoder& decoder, std::vector<KeyEvent>& keys);

}  // namespace vrdol
