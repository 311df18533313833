/*
 * Runs the title on a fake console and reads what it recorded, then checks the banner's lines on
 * their own, with no console or game.
 */
#include "shell/title.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_console.h"

namespace vrdol {
namespace {

TEST(ShowTitle, SeedsOnceAndDrawsNothing) {
    FakeConsole console;
    Game game(console);
    showTitle(game);
    EXPECT_EQ(console.seeds, 1);
    EXPECT_TRUE(console.drawRanges.empty());
}

TEST(ShowTitle, BannerFitsTheScreenAndDrawsEachLetterWithItself) {
    const auto banner = titleBanner();
    ASSERT_EQ(banner.size(), 5u);
    std::string letters;
    for (std::string_view line : banner) {
        EXPECT_GE(line.find_first_not_of(' '), 11u) << line;
        EXPECT_LE(line.size(), 68u) << line;
        EXPECT_EQ(line.find_first_not_of(" Vrdol"), std::string_view::npos) << line;
        EXPECT_NE(line.back(), ' ') << line;
        for (char c : line) {
            if (c != ' ' && letters.find(c) == std::string::npos) {
                letters += c;
            }
        }
    }
    // The lines should hold only spaces and V, r, d, o and l, as checked above, so five distinct
    // characters mean each letter occurs somewhere.
    EXPECT_EQ(letters.size(), 5u) << letters;
}

}  // namespace
}  // namespace vrdol
