/*
 * Picks the key presses out of the console's input records and turns key events into the line
 * editor's keys. translateKeyEvent goes by the key code first; a key that keyOfCode does not know
 * goes by its character, which is encoded in UTF-8 and fed to a KeyDecoder. Only ConsoleKeys lasts
 * from one event to the next, so events must come in order and with the same state.
 */
#include "platform/windows_keys.h"

#include <string>

#include "platform/encoding.h"

namespace vrdol {

namespace {

// Modifiers send key-down events of their own; without this list Shift alone would count as a
// press.
bool isModifierKey(WORD key) {
    switch (key) {
        case VK_SHIFT:
        case VK_LSHIFT:
        case VK_RSHIFT:
        case VK_CONTROL:
        case VK_LCONTROL:
        case VK_RCONTROL:
        case VK_MENU:
        case VK_LMENU:
        case VK_RMENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
            return true;
        default:
            return false;
    }
}

// The editor's key of a key that types no character; IGNORED for one it has no use for.
Key keyOfCode(WORD code) {
    switch (code) {
        case VK_LEFT:
            return Key::LEFT;
        case VK_RIGHT:
            return Key::RIGHT;
        case VK_HOME:
            return Key::HOME;
        case VK_END:
            return Key::END;
        case VK_UP:
            return Key::UP;
        case VK_DOWN:
            return Key::DOWN;
        case VK_DELETE:
            return Key::DELETE_CHARACTER;
        default:
            return Key::IGNORED;
    }
}

// The character the event types, or 0 while it is the first half of a pair (or none at all).
char32_t typedCharacter(wchar_t unit, ConsoleKeys& state) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        state.highSurrogate = unit;
        return 0;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        const wchar_t high = state.highSurrogate;
        state.highSurrogate = 0;
        if (high == 0) {
            return 0xFFFD;
        }
        // For 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (unit - 0xDC00);
    }
    // An ordinary character drops a held first half, which must not pair with a later second one.
    state.highSurrogate = 0;
    return unit;
}

}  // namespace

bool isKeyPress(const INPUT_RECORD& record) {
    if (record.EventType != KEY_EVENT) {
        return false;
    }
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    return key.bKeyDown && !isModifierKey(key.wVirtualKeyCode);
}

void translateKeyEvent(const KEY_EVENT_RECORD& event, ConsoleKeys& state,
                       std::vector<KeyEvent>& keys) {
    if (!event.bKeyDown) {
        return;
    }
    const Key byCode = keyOfCode(event.wVirtualKeyCode);
    const wchar_t unit = event.uChar.UnicodeChar;
    const DWORD modifiers = event.dwControlKeyState;
    const bool alt = (modifiers & LEFT_ALT_PRESSED) != 0;
    const bool ctrl = (modifiers & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    const int repeats = event.wRepeatCount > 0 ? event.wRepeatCount : 1;
    if (byCode != Key::IGNORED) {
        keys.insert(keys.end(), static_cast<std::size_t>(repeats), KeyEvent{byCode, {}});
        return;
    }
    // AltGr comes as right Alt with left Ctrl, so it passes; left Alt passes only together with
    // Ctrl.
    if (unit == 0 || (alt && !ctrl)) {
        return;
    }
    // Called once per event, outside the repeats, because it uses up the held first half.
    const char32_t character = typedCharacter(unit, state);
    if (character == 0) {
        return;
    }
    for (int i = 0; i < repeats; ++i) {
        if (character == 0x1A) {
            keys.push_back(KeyEvent{Key::END_OR_DELETE, {}});
            continue;
        }
        std::string bytes;
        appendUtf8(bytes, character);
        KeyDecoder decoder;
        for (char byte : bytes) {
            decodeKeyByte(decoder, static_cast<unsigned char>(byte), keys);
        }
        finishKey(decoder, keys);  // a console event is one whole key: a lone Escape too
    }
}

}  // namespace vrdol
