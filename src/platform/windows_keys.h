// Which console input events are key presses for a key wait.
#pragma once

#include <windows.h>

namespace vrdol {

// True for a key going down (also a repeat of one held down), other than Shift, Ctrl, Alt, the
// Windows keys and the lock keys alone; false for releases and for mouse, focus, menu and
// window events.
bool isKeyPress(const INPUT_RECORD& record);

}  // namespace vrdol
