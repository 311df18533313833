#include "platform/key_decoder.h"

#include "platform/encoding.h"

namespace vrdol {

namespace {

using State = KeyDecoder::State;

// The longest escape sequence a key sends is far shorter; a runaway one is cut here.
constexpr std::size_t kMaxSequenceBytes = 32;

void add(std::vector<KeyEvent>& keys, Key key) {
    keys.push_back(KeyEvent{key, {}});
}

void addCharacter(std::vector<KeyEvent>& keys, std::string text) {
    keys.push_back(KeyEvent{Key::Character, std::move(text)});
}

// How many continuation bytes follow a UTF-8 lead byte; 0 for any other byte.
std::size_t continuationCount(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The key of a control byte; a control byte that is no key is typed as a character, which the
// screen shows as the code page's glyph.
void addControl(std::vector<KeyEvent>& keys, unsigned char byte) {
    switch (byte) {
        case 0x01:
            return add(keys, Key::Home);
        case 0x03:
            return add(keys, Key::Interrupt);
        case 0x04:
            return add(keys, Key::EndOrDelete);
        case 0x05:
            return add(keys, Key::End);
        case 0x08:
        case 0x7F:
            return add(keys, Key::Backspace);
        case 0x09:
            return add(keys, Key::Tab);
        case 0x0A:
        case 0x0D:
            return add(keys, Key::Enter);
        case 0x0B:
            return add(keys, Key::DeleteToEnd);
        case 0x0C:
            return add(keys, Key::Redraw);
        case 0x15:
            return add(keys, Key::DeleteToStart);
        case 0x17:
            return add(keys, Key::DeleteWord);
        default:
            return addCharacter(keys, std::string(1, static_cast<char>(byte)));
    }
}

// The key of a cursor key's final byte (CSI or SS3), whatever modifiers came before it.
Key cursorKey(unsigned char final) {
    switch (final) {
        case 'A':
            return Key::Up;
        case 'B':
            return Key::Down;
        case 'C':
            return Key::Right;
        case 'D':
            return Key::Left;
        case 'H':
            return Key::Home;
        case 'F':
            return Key::End;
        default:
            return Key::Ignored;
    }
}

// ESC [ n ~ keys by their first number: Home, Delete, End (two numbering schemes each).
Key tildeKey(const std::string& sequence) {
    std::size_t at = 2;  // after ESC [
    int number = 0;
    while (at < sequence.size() && sequence[at] >= '0' && sequence[at] <= '9' && number < 100) {
        number = number * 10 + (sequence[at] - '0');
        ++at;
    }
    switch (number) {
        case 1:
        case 7:
            return Key::Home;
        case 3:
            return Key::Delete;
        case 4:
        case 8:
            return Key::End;
        default:
            return Key::Ignored;
    }
}

void reset(KeyDecoder& decoder) {
    decoder.state = State::Ground;
    decoder.partial.clear();
    decoder.needed = 0;
}

// A key is over; `key` is what it meant.
void endKey(KeyDecoder& decoder, std::vector<KeyEvent>& keys, Key key) {
    reset(decoder);
    add(keys, key);
}

// The bytes of a cut or malformed letter, each a character of its own.
void endLetterBytes(KeyDecoder& decoder, std::vector<KeyEvent>& keys) {
    const std::string bytes = decoder.partial;
    reset(decoder);
    for (char byte : bytes) {
        addCharacter(keys, std::string(1, byte));
    }
}

void startKey(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys) {
    if (byte == 0x1B) {
        decoder.state = State::Escape;
        decoder.partial.assign(1, static_cast<char>(byte));
    } else if (byte < 0x20 || byte == 0x7F) {
        addControl(keys, byte);
    } else if (continuationCount(byte) > 0) {
        decoder.state = State::Letter;
        decoder.partial.assign(1, static_cast<char>(byte));
        decoder.needed = continuationCount(byte);
    } else {
        // Printable ASCII, or a byte that starts no letter: the screen shows its glyph.
        addCharacter(keys, std::string(1, static_cast<char>(byte)));
    }
}

void continueLetter(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys) {
    if (!isContinuation(byte)) {
        endLetterBytes(decoder, keys);
        startKey(decoder, byte, keys);
        return;
    }
    decoder.partial += static_cast<char>(byte);
    if (--decoder.needed > 0) {
        return;
    }
    if (characterLengthAt(decoder.partial, 0) == decoder.partial.size()) {
        std::string letter = decoder.partial;
        reset(decoder);
        addCharacter(keys, std::move(letter));
    } else {
        endLetterBytes(decoder, keys);  // overlong, a surrogate, a C1 control
    }
}

void continueEscape(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys) {
    decoder.partial += static_cast<char>(byte);
    if (byte == '[') {
        decoder.state = State::Csi;
    } else if (byte == 'O') {
        decoder.state = State::Ss3;
    } else if (byte == 0x1B) {
        // Escape, then a key that begins with Escape again: the first one alone is nothing.
        add(keys, Key::Ignored);
        decoder.partial.assign(1, static_cast<char>(byte));
    } else if (continuationCount(byte) > 0) {
        decoder.state = State::AltLetter;
        decoder.needed = continuationCount(byte);
    } else {
        endKey(decoder, keys, Key::Ignored);  // Alt with a key
    }
}

void continueCsi(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys) {
    if (decoder.partial.size() == 2 && byte == '[') {
        decoder.state = State::CsiLinux;  // the Linux console's ESC [ [ A function keys
        decoder.partial += static_cast<char>(byte);
        return;
    }
    if (byte < 0x20 || byte > 0x7E) {
        // No sequence holds this byte: the sequence is cut, and the byte is a key of its own.
        endKey(decoder, keys, Key::Ignored);
        startKey(decoder, byte, keys);
        return;
    }
    decoder.partial += static_cast<char>(byte);
    if (byte >= 0x40) {
        Key key = byte == '~' ? tildeKey(decoder.partial) : cursorKey(byte);
        endKey(decoder, keys, key);
    } else if (decoder.partial.size() >= kMaxSequenceBytes) {
        endKey(decoder, keys, Key::Ignored);
    }
}

}  // namespace

void decodeKeyByte(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys) {
    switch (decoder.state) {
        case State::Ground:
            startKey(decoder, byte, keys);
            return;
        case State::Letter:
            continueLetter(decoder, byte, keys);
            return;
        case State::Escape:
            continueEscape(decoder, byte, keys);
            return;
        case State::AltLetter:
            if (!isContinuation(byte)) {
                endKey(decoder, keys, Key::Ignored);
                startKey(decoder, byte, keys);
            } else if (--decoder.needed == 0) {
                endKey(decoder, keys, Key::Ignored);
            }
            return;
        case State::Csi:
            continueCsi(decoder, byte, keys);
            return;
        case State::CsiLinux:
            endKey(decoder, keys, Key::Ignored);
            return;
        case State::Ss3:
            endKey(decoder, keys, cursorKey(byte));
            return;
    }
}

bool keyPending(const KeyDecoder& decoder) {
    return decoder.state != State::Ground;
}

void finishKey(KeyDecoder& decoder, std::vector<KeyEvent>& keys) {
    if (decoder.state == State::Letter) {
        endLetterBytes(decoder, keys);
    } else if (decoder.state != State::Ground) {
        endKey(decoder, keys, Key::Ignored);
    }
}

}  // namespace vrdol
