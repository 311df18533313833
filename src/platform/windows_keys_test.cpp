#include "platform/windows_keys.h"

#include <gtest/gtest.h>

namespace vrdol {
namespace {

INPUT_RECORD keyEvent(WORD key, bool down, wchar_t character = 0) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = key;
    record.Event.KeyEvent.uChar.UnicodeChar = character;
    return record;
}

TEST(IsKeyPress, OnlyAKeyGoingDownThatIsNoModifierAlone) {
    struct Case {
        const char* what;
        INPUT_RECORD record;
        bool press;
    };
    INPUT_RECORD mouse{};
    mouse.EventType = MOUSE_EVENT;
    INPUT_RECORD focus{};
    focus.EventType = FOCUS_EVENT;
    INPUT_RECORD resize{};
    resize.EventType = WINDOW_BUFFER_SIZE_EVENT;
    const Case cases[] = {
        {"a letter down", keyEvent('A', true, L'a'), true},
        {"a letter up", keyEvent('A', false, L'a'), false},
        {"Enter down", keyEvent(VK_RETURN, true, L'\r'), true},
        {"Enter up, left from a line read", keyEvent(VK_RETURN, false, L'\r'), false},
        {"an arrow key", keyEvent(VK_UP, true), true},
        {"a function key", keyEvent(VK_F1, true), true},
        {"Escape", keyEvent(VK_ESCAPE, true, L'\x1b'), true},
        {"a character without a key code", keyEvent(0, true, L'\u010d'), true},
        {"Shift alone", keyEvent(VK_SHIFT, true), false},
        {"Ctrl alone", keyEvent(VK_CONTROL, true), false},
        {"Alt alone", keyEvent(VK_MENU, true), false},
        {"right Alt alone", keyEvent(VK_RMENU, true), false},
        {"a Windows key", keyEvent(VK_LWIN, true), false},
        {"Caps Lock", keyEvent(VK_CAPITAL, true), false},
        {"Num Lock", keyEvent(VK_NUMLOCK, true), false},
        {"a mouse event", mouse, false},
        {"a focus event", focus, false},
        {"a window size event", resize, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isKeyPress(c.record), c.press) << c.what;
    }
}

}  // namespace
}  // namespace vrdol
