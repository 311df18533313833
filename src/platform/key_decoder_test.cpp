// Keys from a terminal's bytes: every sequence whole, every letter whole, nothing left over.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrdol {

// GoogleTest finds this through the namespace of KeyEvent, so it has to stay outside the unnamed
// namespace below; argument-dependent lookup would miss it there. A failed comparison then shows
// the key's number and its text instead of a dump of the object's bytes.
void PrintTo(const KeyEvent& event, std::ostream* out) {
    *out << "Key " << static_cast<int>(event.key) << " \"" << event.text << "\"";
}

namespace {

// The keys of `bytes`, with the open key finished at the end as a pause would.
std::vector<KeyEvent> keysOf(std::string_view bytes) {
    KeyDecoder decoder;
    std::vector<KeyEvent> keys;
    for (char byte : bytes) {
        // Plain char may be signed, so the cast keeps a byte such as 0xC4 at 196 instead of a
        // negative number.
        decodeKeyByte(decoder, static_cast<unsigned char>(byte), keys);
    }
    // A lone Escape or half a letter at the end only becomes a key here, and the check after it
    // holds the decoder to keeping nothing back.
    finishKey(decoder, keys);
    EXPECT_FALSE(keyPending(decoder));
    return keys;
}

KeyEvent key(Key k) {
    return KeyEvent{k, {}};
}

KeyEvent character(std::string text) {
    return KeyEvent{Key::CHARACTER, std::move(text)};
}

struct DecodeCase {
    const char* what;
    // A std::string and not a pointer, so that a case can hold a zero byte, as the one built with
    // an explicit length of 3 does.
    std::string bytes;
    std::vector<KeyEvent> keys;
};

TEST(KeyDecoder, TurnsTerminalBytesIntoKeys) {
    // In the runaway case the 32 bytes taken as one ignored key are Escape, the bracket and 30
    // digits, so 10 of the 40 digits and the x come out as characters. Malformed letters lose
    // nothing either: their bytes come out as one character each.
    const DecodeCase cases[] = {
        {"ASCII", "a1 ", {character("a"), character("1"), character(" ")}},
        {"UTF-8 letters whole",
         "\xC4\x8D\xE2\x82\xAC\xF0\x9F\x98\x80",
         {character("\xC4\x8D"), character("\xE2\x82\xAC"), character("\xF0\x9F\x98\x80")}},
        {"arrows, normal and application mode",
         "\x1b[A\x1b[B\x1bOC\x1bOD",
         {key(Key::UP), key(Key::DOWN), key(Key::RIGHT), key(Key::LEFT)}},
        {"Home and End in four spellings",
         "\x1b[H\x1b[1~\x1b[7~\x1bOH\x1b[F\x1b[4~\x1b[8~\x1bOF",
         {key(Key::HOME), key(Key::HOME), key(Key::HOME), key(Key::HOME), key(Key::END),
          key(Key::END), key(Key::END), key(Key::END)}},
        {"Delete, and a modified arrow",
         "\x1b[3~\x1b[1;5C",
         {key(Key::DELETE_CHARACTER), key(Key::RIGHT)}},
        {"control keys",
         "\x01\x03\x04\x05\x08\x7f\x09\x0b\x0c\x15\x17\r\n",
         {key(Key::HOME), key(Key::INTERRUPT), key(Key::END_OR_DELETE), key(Key::END),
          key(Key::BACKSPACE), key(Key::BACKSPACE), key(Key::TAB), key(Key::DELETE_TO_END),
          key(Key::REDRAW), key(Key::DELETE_TO_START), key(Key::DELETE_WORD), key(Key::ENTER),
          key(Key::ENTER)}},
        {"other control bytes are characters",
         std::string("\x00\x07\x1a", 3),
         {character(std::string(1, '\0')), character("\x07"), character("\x1a")}},
        {"function keys, each one Ignored key",
         "\x1b[15~\x1bOP\x1b[[A\x1b[2~",
         {key(Key::IGNORED), key(Key::IGNORED), key(Key::IGNORED), key(Key::IGNORED)}},
        {"Alt with a letter, with a UTF-8 letter",
         "\x1bx\x1b\xC3\xA1",
         {key(Key::IGNORED), key(Key::IGNORED)}},
        {"a lone Escape, then Escape before an arrow", "\x1b", {key(Key::IGNORED)}},
        {"Escape Escape [ A", "\x1b\x1b[A", {key(Key::IGNORED), key(Key::UP)}},
        {"a sequence cut by a control byte", "\x1b[1\r", {key(Key::IGNORED), key(Key::ENTER)}},
        {"a runaway sequence ends at 32 bytes",
         "\x1b[" + std::string(40, '1') + "x",
         {key(Key::IGNORED), character("1"), character("1"), character("1"), character("1"),
          character("1"), character("1"), character("1"), character("1"), character("1"),
          character("1"), character("x")}},
        {"a letter cut by ASCII", "\xC4x", {character("\xC4"), character("x")}},
        {"a letter cut by the end", "\xE2\x82", {character("\xE2"), character("\x82")}},
        {"overlong and C1 bytes one by one",
         "\xE0\x80\x80\xC2\x9B",
         {character("\xE0"), character("\x80"), character("\x80"), character("\xC2"),
          character("\x9B")}},
        {"a code page byte", "\xA0", {character("\xA0")}},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(keysOf(c.bytes), c.keys) << c.what;
    }
}

TEST(KeyDecoder, AKeyIsPendingUntilItsLastByte) {
    KeyDecoder decoder;
    std::vector<KeyEvent> keys;
    // Five bytes, none of which may end the key: the digits and the semicolon are parameters, and
    // only the letter closes the sequence.
    for (char byte : std::string("\x1b[1;2")) {
        decodeKeyByte(decoder, static_cast<unsigned char>(byte), keys);
        EXPECT_TRUE(keyPending(decoder));
    }
    decodeKeyByte(decoder, 'A', keys);
    EXPECT_FALSE(keyPending(decoder));
    // The list gathered events over all six calls, so this also shows that no earlier byte gave a
    // key; the modifier 2 is dropped.
    EXPECT_EQ(keys, std::vector<KeyEvent>{key(Key::UP)});
}

}  // namespace
}  // namespace vrdol
