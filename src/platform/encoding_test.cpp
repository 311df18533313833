/*
 * Pins down what encodeForTerminal shows and which bytes appendUtf8 writes. Tables pair an input
 * with its exact output, and loops then sweep ranges too long to list: the control bytes, the
 * pairs of bytes, the high bytes alone. The pair sweep has no expected text, so it asks
 * holdsTerminalControl, which judges the output without calling the encoder. Table rows are
 * checked with EXPECT, so one failing row is reported and the rest still run.
 */
#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vrdol {
namespace {

// One row of a table. The texts are std::string rather than const char* so that a row can hold a
// NUL: std::string("a\0b", 3) keeps its three bytes, where a plain literal would stop at "a".
struct EncodingCase {
    const char* what;
    std::string input;
    std::string expected;
};

TEST(EncodeForTerminal, TurnsGameBytesIntoSafeUtf8) {
    // A hex escape takes as many hex digits as follow it, so "\xC2\x9B" and "31m" stand as two
    // literals; joined, the escape would read as \x9B31. That row is well-formed UTF-8 for U+009B,
    // yet it must come out as two code page letters, because a terminal would obey the control.
    const EncodingCase cases[] = {
        {"empty", "", ""},
        {"printable ASCII", "Tvoje volba: ~!{}", "Tvoje volba: ~!{}"},
        {"menu line with CP852 a-acute", "1. Nov\xA0 hra", "1. Nová hra"},
        {"menu line with CP852 i-acute", "2. Nac\xA1st hru", "2. Nacíst hru"},
        {"load error", "Chyba pri nac\xA1t\xA0n\xA1 dat!", "Chyba pri nacítání dat!"},
        {"CP852 first byte", "\x80", "Ç"},
        {"CP852 c-caron", "\x9F", "č"},
        {"CP852 box drawing", "\xB0\xBA\xDB", "░║█"},
        {"CP852 e-caron, r-caron", "\xD8\xFD", "ěř"},
        {"CP852 last bytes", "\xFE\xFF", "■\xC2\xA0"},
        {"UTF-8 two bytes", "\xC4\x8D\xC5\x99", "čř"},
        {"UTF-8 three bytes", "\xE2\x82\xAC", "€"},
        {"UTF-8 four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"UTF-8 highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"UTF-8 no-break space", "\xC2\xA0", "\xC2\xA0"},
        {"UTF-8 between CP852 bytes", "\xA0\xC3\xA1\xA1", "ááí"},
        {"overlong two bytes", "\xC0\x80", "└Ç"},
        {"overlong slash", "\xC1\xAF", "┴»"},
        {"overlong three bytes", "\xE0\x80\x80", "ÓÇÇ"},
        {"overlong four bytes", "\xF0\x80\x80\x80",
         "\xC2\xAD"
         "ÇÇÇ"},
        {"truncated at the end", "a\xC4", "a─"},
        {"truncated three bytes", "\xE2\x82x", "Ôéx"},
        {"truncated four bytes", "\xF0\x9F\x98",
         "\xC2\xAD"
         "čś"},
        {"stray continuation", "\x8Dx", "Źx"},
        {"surrogate", "\xED\xA0\x80", "ÝáÇ"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "˘ÉÇÇ"},
        {"lead byte F5", "\xF5\x80", "§Ç"},
        {"C1 control (8-bit CSI) in UTF-8",
         "\xC2\x9B"
         "31m",
         "┬Ť31m"},
        {"escape sequence", "\x1B[31m", "←[31m"},
        {"carriage return before line feed", "a\r\n", "a♪\n"},
        {"line feed and tab stay", "a\tb\nc", "a\tb\nc"},
        {"NUL is a space", std::string("a\0b", 3), "a b"},
        {"DEL", "\x7F", "⌂"},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(encodeForTerminal(c.input), c.expected) << c.what;
    }
}

// A text as long as a kept value or typed line may have been cut inside a letter: the stray
// beginning of that letter shows as nothing. Shorter texts, and tails that begin no letter,
// show as always.
TEST(EncodeForTerminal, ACutTextShowsWithoutTheBeginningOfItsLastLetter) {
    // Filler that sets the total length: a(253) and one lead byte make 254, the shortest text
    // whose cut tail is dropped, while a(252) and the same byte make 253 and keep it as a glyph.
    const auto a = [](std::size_t n) { return std::string(n, 'a'); };
    // 0xE0 0x80 could only start an overlong form, so it is no cut letter and both bytes stay
    // visible even at 254 bytes.
    const EncodingCase cases[] = {
        {"one byte of two", a(253) + "\xC4", a(253)},
        {"two bytes of three", a(252) + "\xE2\x82", a(252)},
        {"three bytes of four", a(251) + "\xF0\x9F\x98", a(251)},
        {"255 bytes, as a typed line keeps", a(254) + "\xC5", a(254)},
        {"a whole letter at the end stays", a(252) + "\xC4\x8D", a(252) + "č"},
        {"a byte that begins no letter", a(253) + "\xC1", a(253) + "┴"},
        {"a second byte out of its lead's range", a(252) + "\xE0\x80", a(252) + "ÓÇ"},
        {"a cut letter inside the text", a(252) + "\xC4x", a(252) + "─x"},
        {"shorter than any cut", a(252) + "\xC4", a(252) + "─"},
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(encodeForTerminal(c.input), c.expected) << c.what;
    }
}

TEST(EncodeForTerminal, ShowsEveryControlByteAsItsGlyph) {
    // Indexed by the byte itself, so the order matters; entries 9 and 10 are the tab and line feed
    // that pass unchanged.
    const char* const glyphs[] = {
        " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "\t", "\n", "♂", "♀", "♪", "♫", "☼",
        "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓",  "→",  "←", "∟", "↔", "▲", "▼",
    };
    for (int byte = 0; byte < 32; ++byte) {
        // The count constructor makes a text of length 1 even for byte 0.
        EXPECT_EQ(encodeForTerminal(std::string(1, static_cast<char>(byte))), glyphs[byte])
            << "byte " << byte;
    }
}

// What a terminal would obey: C0 controls other than line feed and tab, DEL, and the C1
// controls U+0080 to U+009F (which a UTF-8 terminal takes as 0xC2 0x80 to 0xC2 0x9F).
bool holdsTerminalControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a byte of 0x80 or more would be negative and pass for a C0 control
        // below.
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
            return true;
        }
        // In valid UTF-8, 0xC2 is always a lead byte, so this pair cannot lie inside a longer
        // letter. 0xC2 0xA0, the no-break space, is let through.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            return true;
        }
    }
    return false;
}

TEST(EncodeForTerminal, NoPairOfBytesReachesTheTerminalAsAControl) {
    // The counters are int because an unsigned char would wrap at 255 and never end the loop.
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            // Braces make a text of these two bytes; parentheses would mean a count and a fill
            // character.
            std::string input{static_cast<char>(first), static_cast<char>(second)};
            // ASSERT stops at the first bad pair instead of reporting up to 65536 of them.
            ASSERT_FALSE(holdsTerminalControl(encodeForTerminal(input)))
                << "bytes " << first << " " << second;
        }
    }
}

TEST(EncodeForTerminal, EveryHighByteAloneIsADistinctCharacter) {
    std::set<std::string> seen;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        std::string shown = encodeForTerminal(std::string(1, static_cast<char>(byte)));
        // Re-encoding must leave it alone: the output is valid UTF-8 of one character.
        EXPECT_EQ(encodeForTerminal(shown), shown) << "byte " << byte;
        // The insert reports false when an earlier byte already gave the same text, which would
        // make two game bytes look alike on screen.
        EXPECT_TRUE(seen.insert(shown).second) << "byte " << byte << " repeats " << shown;
    }
}

// The codes sit on both sides of each change of length: 0x7F takes one byte and 0x80 two, 0x7FF
// two and 0x800 three, 0xFFFF three and 0x10000 four.
TEST(AppendUtf8, UsesTheShortestSequenceAtEachBoundary) {
    const struct {
        char32_t code;
        std::string bytes;
    } cases[] = {
        {U'\0', std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        // Starting with a letter shows that the bytes are appended and what was there is kept.
        std::string out = "x";
        appendUtf8(out, c.code);
        EXPECT_EQ(out, "x" + c.bytes) << "U+" << std::hex << static_cast<unsigned>(c.code);
    }
}

}  // namespace
}  // namespace vrdol
