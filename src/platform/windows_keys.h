// Console input events as keys: which events a key wait takes, and the keys of the line editor
// that each key event gives.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/key_decoder.h"

namespace vrdol {

// True for a key going down (also a repeat of one held down), other than Shift, Ctrl, Alt, the
// Windows keys and the lock keys alone; false for releases and for mouse, focus, menu and
// window events.
bool isKeyPress(const INPUT_RECORD& record);

// What is carried from one key event to the next: the first half of a character outside the
// basic plane, which comes as two events.
struct ConsoleKeys {
    wchar_t highSurrogate = 0;
};

// Appends the editor's keys that `event` gives, once per repeat: the arrows, Home, End and
// Delete by their key codes; a typed character through the same decoder as a terminal's bytes,
// so Ctrl-A, Ctrl-E, Ctrl-U, Ctrl-K, Ctrl-W, Ctrl-L, Ctrl-D, Backspace, Tab and Enter mean what
// they mean there. Ctrl-Z is Ctrl-D, the console's end of the input. Releases, keys without a
// character, and Alt with a key (not AltGr, which types characters) give nothing.
void translateKeyEvent(const KEY_EVENT_RECORD& event, ConsoleKeys& state,
                       std::vector<KeyEvent>& keys);

}  // namespace vrdol
