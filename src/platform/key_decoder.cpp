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
    keys.push_back(KeyEvent{Key::CHARACTER, std::move(text)});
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
            return add(keys, Key::HOME);
        case 0x03:
            return add(keys, Key::INTERRUPT);
        case 0x04:
            return add(keys, Key::END_OR_DELETE);
        case 0x05:
            return add(keys, Key::END);
        case 0x08:
        case 0x7F:
            return add(keys, Key::BACKSPACE);
        case 0x09:
            return add(keys, Key::TAB);
        case 0x0A:
        case 0x0D:
            return add(keys, Key::ENTER);
        case 0x0B:
            return add(keys, Key::DELETE_TO_END);
        case 0x0C:
            return add(keys, Key::REDRAW);
        case 0x15:
            return add(keys, Key::DELETE_TO_START);
        case 0x17:
            return add(keys, Key::DELETE_WORD);
        default:
            return addCharacter(keys, std::string(1, static_cast<char>(byte)));
    }
}

// The key of a cursor key's final byte (CSI or SS3), whatever modifiers came before it.
Key cursorKey(unsigned char final) {
    switch (final) {
        case 'A':
            return Key::UP;
        case 'B':
            return Key::DOWN;
        case 'C':
            return Key::RIGHT;
        case 'D':
            return Key::LEFT;
        case 'H':
            return Key::HOME;
        case 'F':
            return Key::END;
        default:
            return Key::IGNORED;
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
            return Key::HOME;
        case 3:
            return Key::DELETE_CHARACTER;
        case 4:
        case 8:
            return Key::END;
        default:
            return Key::IGNORED;
    }
}

void reset(KeyDecoder& decoder) {
    decoder.state = State::GROUND;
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
        decoder.state = State::ESCAPE;
        decoder.partial.assign(1, static_cast<char>(byte));
    } else if (byte < 0x20 || byte == 0x7F) {
        addControl(keys, byte);
    } else if (continuationCount(byte) > 0) {
        decoder.state = State::LETTER;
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
        decoder.state = State::CSI;
    } else if (byte == 'O') {
        decoder.state = State::SS3;
    } else if (byte == 0x1B) {
        // Escape, then a key that begins with Escape again: the first one alone is nothing.
        add(keys, Key::IGNORED);
        decoder.partial.assign(1, static_cast<char>(byte));
    } else if (continuationCount(byte) > 0) {
        decoder.state = State::ALT_LETTER;
        decoder.needed = continuationCount(byte);
    } else {
        endKey(decoder, keys, Key::IGNORED);  // Alt with a key
    }
}

void continueCsi(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys) {
    if (decoder.partial.size() == 2 && byte == '[') {
        decoder.state = State::CSI_LINUX;  // the Linux console's ESC [ [ A function keys
        decoder.partial += static_cast<char>(byte);
        return;
    }
    if (byte < 0x20 || byte > 0x7E) {
        // No sequence holds this byte: the sequence is cut, and the byte is a key of its own.
        endKey(decoder, keys, Key::IGNORED);
        startKey(decoder, byte, keys);
        return;
    }
    decoder.partial += static_cast<char>(byte);
    if (byte >= 0x40) {
        Key key = byte == '~' ? tildeKey(decoder.partial) : cursorKey(byte);
        endKey(decoder, keys, key);
    } else if (decoder.partial.size() >= kMaxSequenceBytes) {
        endKey(decoder, keys, Key::IGNORED);
    }
}

}  // namespace

void decodeKeyByte(KeyDecoder& decoder, unsigned char byte, std::vector<KeyEvent>& keys) {
    switch (decoder.state) {
        case State::GROUND:
            startKey(decoder, byte, keys);
            return;
        case State::LETTER:
            continueLetter(decoder, byte, keys);
            return;
        case State::ESCAPE:
            continueEscape(decoder, byte, keys);
            return;
        case State::ALT_LETTER:
            if (!isContinuation(byte)) {
                endKey(decoder, keys, Key::IGNORED);
                startKey(decoder, byte, keys);
            } else if (--decoder.needed == 0) {
                endKey(decoder, keys, Key::IGNORED);
            }
            return;
        case State::CSI:
            continueCsi(decoder, byte, keys);
            return;
        case State::CSI_LINUX:
            endKey(decoder, keys, Key::IGNORED);
            return;
        case State::SS3:
            endKey(decoder, keys, cursorKey(byte));
            return;
    }
}

bool keyPending(const KeyDecoder& decoder) {
    return decoder.state != State::GROUND;
}

void finishKey(KeyDecoder& decoder, std::vector<KeyEvent>& keys) {
    if (decoder.state == State::LETTER) {
        endLetterBytes(decoder, keys);
    } else if (decoder.state != State::GROUND) {
        endKey(decoder, keys, Key::IGNORED);
    }
}

}  // namespace vrdol
