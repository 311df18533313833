/*
 * Checks both functions on input records built by hand, so no console is needed. Each test walks a
 * table of cases and names the failing one by its text. The translation cases may hold several
 * events, which go through one state in order, and the keys gathered from them are compared as a
 * whole list.
 */
#include "platform/windows_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrdol {
namespace {

// The defaults make a single press that types nothing, as the arrows and function keys do; a typed
// key must be given its character, since none is derived from the key code.
INPUT_RECORD keyEvent(WORD key, bool down, wchar_t character = 0, DWORD modifiers = 0,
                      WORD repeats = 1) {
    // Fields not set below, such as the scan code, stay zero.
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    record.Event.KeyEvent.wRepeatCount = repeats;
    record.Event.KeyEvent.dwControlKeyState = modifiers;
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
    // These three records carry nothing but their type, which has to be enough to turn them down:
    // the key fields are valid only in a KEY_EVENT.
    INPUT_RECORD mouse{};
    mouse.EventType = MOUSE_EVENT;
    INPUT_RECORD focus{};
    focus.EventType = FOCUS_EVENT;
    INPUT_RECORD resize{};
    resize.EventType = WINDOW_BUFFER_SIZE_EVENT;
    // A release is refused even with a character in it, and key code 0 is still a press: only the
    // direction and the list of modifiers decide for key events.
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

// One key holds the whole character, so a letter of two UTF-8 bytes is still one event.
KeyEvent typed(std::string text) {
    return KeyEvent{Key::CHARACTER, std::move(text)};
}

KeyEvent key(Key which) {
    return KeyEvent{which, {}};
}

TEST(TranslateKeyEvent, GivesTheKeysATerminalsBytesWouldGive) {
    struct Case {
        const char* what;
        std::vector<INPUT_RECORD> events;
        std::vector<KeyEvent> keys;
    };
    // For Ctrl with a letter the control character decides: the code 'A' gives nothing by itself,
    // and '\x01' is decoded as HOME. Escape gives one IGNORED key, while F1 and Shift, which have
    // no character, give no key at all. The lone second half becomes U+FFFD, in UTF-8
    // "\xEF\xBF\xBD".
    const Case cases[] = {
        {"a letter", {keyEvent('A', true, L'a')}, {typed("a")}},
        {"its release gives nothing", {keyEvent('A', false, L'a')}, {}},
        {"a Czech letter in UTF-8", {keyEvent('3', true, L'\u0161')}, {typed("\xC5\xA1")}},
        {"a held key repeats",
         {keyEvent('X', true, L'x', 0, 3)},
         {typed("x"), typed("x"), typed("x")}},
        {"the arrows and the editing keys by their codes",
         {keyEvent(VK_LEFT, true), keyEvent(VK_RIGHT, true), keyEvent(VK_HOME, true),
          keyEvent(VK_END, true), keyEvent(VK_UP, true), keyEvent(VK_DOWN, true),
          keyEvent(VK_DELETE, true)},
         {key(Key::LEFT), key(Key::RIGHT), key(Key::HOME), key(Key::END), key(Key::UP),
          key(Key::DOWN), key(Key::DELETE_CHARACTER)}},
        {"Enter, Backspace and Tab as their characters",
         {keyEvent(VK_RETURN, true, L'\r'), keyEvent(VK_BACK, true, L'\b'),
          keyEvent(VK_TAB, true, L'\t')},
         {key(Key::ENTER), key(Key::BACKSPACE), key(Key::TAB)}},
        {"Ctrl with a letter as on a terminal",
         {keyEvent('A', true, L'\x01', LEFT_CTRL_PRESSED),
          keyEvent('U', true, L'\x15', RIGHT_CTRL_PRESSED),
          keyEvent('W', true, L'\x17', LEFT_CTRL_PRESSED)},
         {key(Key::HOME), key(Key::DELETE_TO_START), key(Key::DELETE_WORD)}},
        {"Ctrl-Z and Ctrl-D end the input",
         {keyEvent('Z', true, L'\x1a', LEFT_CTRL_PRESSED),
          keyEvent('D', true, L'\x04', LEFT_CTRL_PRESSED)},
         {key(Key::END_OR_DELETE), key(Key::END_OR_DELETE)}},
        {"Escape alone means nothing", {keyEvent(VK_ESCAPE, true, L'\x1b')}, {key(Key::IGNORED)}},
        {"a function key and Shift alone give nothing",
         {keyEvent(VK_F1, true), keyEvent(VK_SHIFT, true)},
         {}},
        {"Alt with a key gives nothing", {keyEvent('X', true, L'x', LEFT_ALT_PRESSED)}, {}},
        {"AltGr types its character",
         {keyEvent('V', true, L'@', RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED)},
         {typed("@")}},
        {"a character outside the basic plane comes in two halves",
         {keyEvent(0, true, L'\xD83D'), keyEvent(0, true, L'\xDE00')},
         {typed("\xF0\x9F\x98\x80")}},
        {"a lone second half", {keyEvent(0, true, L'\xDE00')}, {typed("\xEF\xBF\xBD")}},
    };
    for (const Case& c : cases) {
        // Shared by the events of one case, so that two halves meet, and new for the next, so that
        // the lone second half finds no first half left over.
        ConsoleKeys state;
        std::vector<KeyEvent> keys;
        for (const INPUT_RECORD& event : c.events) {
            // The events are not put through isKeyPress first, so releases and Shift alone must be
            // turned down by the translation itself.
            translateKeyEvent(event.Event.KeyEvent, state, keys);
        }
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

}  // namespace
}  // namespace vrdol
