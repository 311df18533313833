#include "text/text.h"

#include <gtest/gtest.h>

#include <string>

namespace vrdol {
namespace {

TEST(UpcaseText, ChangesOnlyAsciiLetters) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"", ""},
        {"jdi", "JDI"},
        {"Severni Dvere", "SEVERNI DVERE"},
        {"az AZ @[`{", "AZ AZ @[`{"},              // the bytes around the letter ranges stay
        {"nov\xA0 \x9F\xD8", "NOV\xA0 \x9F\xD8"},  // CP852 accented letters stay
        {"\xC4\x8D"
         "ert",
         "\xC4\x8D"
         "ERT"},  // UTF-8 accented letters stay
        {std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(upcaseText(c.input), c.expected) << c.input;
    }
}

TEST(SameName, ComparesWholeTextsWithoutAsciiCase) {
    struct Case {
        std::string a;
        std::string b;
        bool same;
    };
    const Case cases[] = {
        {"", "", true},
        {"skret", "SKRET", true},
        {"SkReT", "sKrEt", true},
        {"skret", "skret ", false},  // no trimming
        {"skret", "skre", false},    // no partial match
        {"", "a", false},
        {"\xA0", "\xB5", false},  // a-acute and A-acute are different bytes
        {"\xC4\x8D", "\xC4\x8C", false},
        {std::string("a\0", 2), "a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameName(c.a, c.b), c.same) << "'" << c.a << "' vs '" << c.b << "'";
        EXPECT_EQ(sameName(c.b, c.a), c.same) << "'" << c.b << "' vs '" << c.a << "'";
    }
}

TEST(CutText, KeepsAtMostTheLimit) {
    const std::string full(300, 'x');
    EXPECT_EQ(cutText(full), std::string(255, 'x'));
    EXPECT_EQ(cutText(std::string(255, 'y')), std::string(255, 'y'));
    EXPECT_EQ(cutText("short"), "short");
    EXPECT_EQ(cutText(""), "");
    EXPECT_EQ(cutText("abcdef", 3), "abc");
    EXPECT_EQ(cutText("abc", 0), "");
    // The cut counts bytes: a two-byte letter across the limit is split.
    EXPECT_EQ(cutText("a\xC4\x8D", 2), "a\xC4");
}

}  // namespace
}  // namespace vrdol
