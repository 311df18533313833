// Word wrapping on a model of the screen: rows break at the last space that fits, the text
// itself is never changed, and text that fits is written byte for byte as given.
#include "platform/word_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_model.h"

namespace vrdol {
namespace {

// What `pieces`, wrapped at `width` and flushed, put on the screen.
std::string wrapped(int width, const std::vector<std::string>& pieces,
                    std::string* bytes = nullptr) {
    WordWrapper wrapper = startWrapper(width);
    std::string out;
    for (const std::string& piece : pieces) {
        // A word may be split between pieces, so the wrapper carries it from one call to the next.
        wrapText(wrapper, piece, out);
    }
    // Without the flush, a last word or spaces with no line end after them would stay in the
    // wrapper and be missing from the screen.
    flushWrap(wrapper, out);
    // The model needs a real number of columns, so 0 becomes 80 here as it does in startWrapper.
    harness::ScreenModel screen(width == 0 ? 80 : width);
    screen.play(out);
    EXPECT_EQ(screen.fault, "");
    if (bytes != nullptr) {
        *bytes = out;
    }
    return screen.text();
}

struct WrapCase {
    const char* what;
    int width;
    std::vector<std::string> pieces;
    std::string screen;
};

TEST(WordWrapper, BreaksRowsAtTheLastSpaceThatFits) {
    // In the first case "neteče vody" would take 11 of 10 columns, so the row breaks after 6. With
    // the dots, "data" and six of the nine fill 10 columns and three go to the next row. With the
    // tab, "cd" covers columns 8 and 9, and " efgh" would bring the row to 15 of 12.
    const WrapCase cases[] = {
        {"a break at a space, which is not written",
         10,
         {"neteče vody a lidé\n"},
         "neteče\nvody a\nlidé\n\n"},
        {"a word that just fits", 10, {"0123456789 abc\n"}, "0123456789\nabc\n\n"},
        {"a word longer than the width breaks where the width ends",
         10,
         {"ab 0123456789abcdef x\n"},
         "ab\n0123456789\nabcdef x\n\n"},
        {"the dots of loading run on and wrap",
         10,
         {"Nacitam data", ".", ".", ".", ".", ".", ".", ".", ".", ".", "\n"},
         "Nacitam\ndata......\n...\n\n"},
        {"colours take no column, also across pieces",
         10,
         {"\x1b[97mJsi v mistnosti ", "\x1b[93m", "Namesti\n"},
         "Jsi v\nmistnosti\nNamesti\n\n"},
        {"a tab goes to the next multiple of 8", 12, {"ab\tcd efgh\n"}, "ab      cd\nefgh\n\n"},
        {"a run of spaces at the break goes too", 6, {"abc    def\n"}, "abc\ndef\n\n"},
        {"no width reported is 80",
         0,
         {std::string(79, 'a') + " bb\n"},
         std::string(79, 'a') + "\nbb\n\n"},
        {"trailing spaces before a wait are kept", 20, {"Tvoje volba: "}, "Tvoje volba:\n"},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(wrapped(c.width, c.pieces), c.screen) << c.what;
    }
}

TEST(WordWrapper, TextThatFitsIsWrittenAsGiven) {
    const std::string text =
        "\x1b[97m1. Nová hra\n\n\x1b[37mTvoje volba: \t"
        "x\n" +
        std::string(80, '=') + "\n";
    std::string bytes;
    wrapped(80, {text}, &bytes);
    // The 80 equals signs fill their row exactly, and the line end after them must not bring a
    // second one.
    EXPECT_EQ(bytes, text);
}

TEST(WordWrapper, ANewWidthCountsFromTheNextRow) {
    WordWrapper wrapper = startWrapper(20);
    std::string out;
    wrapText(wrapper, "aaaa bbbb", out);
    // The current row keeps its 20 columns: up to "dddd" it takes 19, "eeee" would make it 24 and
    // so starts the first row of width 6.
    setWrapWidth(wrapper, 6);
    wrapText(wrapper, " cccc dddd eeee\nffff gggg\n", out);
    flushWrap(wrapper, out);
    harness::ScreenModel screen(20);
    screen.play(out);
    EXPECT_EQ(screen.text(), "aaaa bbbb cccc dddd\neeee\nffff\ngggg\n\n");

    // A word gathered on a wide row and moved to a narrower one is broken at the new width.
    WordWrapper narrowing = startWrapper(20);
    std::string bytes;
    wrapText(narrowing, "aaaa bbbb cccc", bytes);
    // "mistnosti" would bring the row to 24 of 20 columns; on the next row its nine letters are
    // split into 6 and 3.
    setWrapWidth(narrowing, 6);
    wrapText(narrowing, " mistnosti x\n", bytes);
    EXPECT_EQ(bytes, "aaaa bbbb cccc\nmistno\nsti x\n");
}

TEST(WordWrapper, TheRowCanBeDrawnAgainWithItsColour) {
    WordWrapper wrapper = startWrapper(80);
    std::string out;
    wrapText(wrapper, "\x1b[97m\nCo chces delat? \x1b[37m", out);
    // The space and the colour after the last word may still be held back, and restartRow below
    // needs nothing held.
    flushWrap(wrapper, out);
    EXPECT_EQ(rowForRedraw(wrapper), "\x1b[97mCo chces delat? \x1b[37m");
    EXPECT_EQ(wrapper.column, 16);
    restartRow(wrapper, 0);
    EXPECT_EQ(rowForRedraw(wrapper), "\x1b[37m");
}

}  // namespace
}  // namespace vrdol
