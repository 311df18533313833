/*
 * Runs each table row through both folds: the first and last letter of each case, the bytes just
 * outside those ranges, a digit, zero and bytes above 0x7F.
 */
#include "platform/ascii_case.h"

#include <gtest/gtest.h>

namespace vrdol {
namespace {

TEST(AsciiCase, FoldsOnlyTheAsciiLetters) {
    const struct {
        char c;
        char up;
        char down;
    } cases[] = {
        {'a', 'A', 'a'},
        {'z', 'Z', 'z'},
        {'A', 'A', 'a'},
        {'Z', 'Z', 'z'},
        {'@', '@', '@'},
        {'[', '[', '['},
        {'`', '`', '`'},
        {'{', '{', '{'},
        {'0', '0', '0'},
        {'\0', '\0', '\0'},
        // Code page and UTF-8 bytes of accented letters have no case.
        {'\xA0', '\xA0', '\xA0'},
        {'\xB5', '\xB5', '\xB5'},
        {'\xC4', '\xC4', '\xC4'},
        {'\x8D', '\x8D', '\x8D'},
        {'\xE1', '\xE1', '\xE1'},
        {'\xC1', '\xC1', '\xC1'},
    };
    for (const auto& c : cases) {
        // Going through unsigned char makes a failure on '\xC4' print 196; a signed char would
        // print -60.
        EXPECT_EQ(upcaseChar(c.c), c.up) << "byte " << int{static_cast<unsigned char>(c.c)};
        EXPECT_EQ(downcaseChar(c.c), c.down) << "byte " << int{static_cast<unsigned char>(c.c)};
    }
}

}  // namespace
}  // namespace vrdol
