/*
 * Checks the steps around the line editor without a terminal or key presses: a real wrapper is
 * brought to a known column, the editor's line is set by hand, and the history is a plain vector.
 * The cases cover the setup after a prompt, the acceptance of a line and the rules for what the
 * history keeps.
 */
#include "platform/console_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrdol {
namespace {

TEST(LineAfterPrompt, StartsAfterThePromptOrOnTheNextRowWhenItFilledItsRow) {
    const std::vector<std::string> history{"jdi sever"};
    // The prompt is 16 columns with its trailing space: it leaves room at width 40 and exactly
    // fills the row at 16.
    for (const int width : {40, 16}) {
        WordWrapper wrapper = startWrapper(width);
        std::string out;
        wrapText(wrapper, "Co chces delat? ", out);
        // The wrapper may hold back the end of the text; flushing it first makes the column count
        // the whole prompt.
        flushWrap(wrapper, out);
        LineOptions options;
        // History is asked for at one width only, so the loop also covers the null pointer.
        options.history = width == 40;
        std::string screen;
        const LineSetup setup = lineAfterPrompt(wrapper, width, options, history, screen);
        EXPECT_EQ(setup.width, width);
        if (width == 40) {
            EXPECT_EQ(screen, "");
            EXPECT_EQ(setup.startColumn, 16);
            EXPECT_EQ(setup.prompt, "Co chces delat? ");
            EXPECT_EQ(setup.history, &history);
        } else {
            EXPECT_EQ(screen, "\n");
            EXPECT_EQ(setup.startColumn, 0);
            EXPECT_EQ(setup.prompt, "");
            EXPECT_EQ(setup.history, nullptr);
        }
    }
}

TEST(AcceptLine, StartsTheNextRowAndKeepsTheLineOnlyWhereThePromptHasHistory) {
    for (const bool withHistory : {false, true}) {
        WordWrapper wrapper = startWrapper(80);
        wrapper.column = 12;  // after the prompt and the typed line
        LineEditor editor = startLine(LineSetup{});
        editor.line = "jdi Kovarna";
        std::vector<std::string> history{"l"};
        LineOptions options;
        options.history = withHistory;
        EXPECT_EQ(acceptLine(editor, options, wrapper, history), "jdi Kovarna");
        EXPECT_EQ(wrapper.column, 0);
        const std::vector<std::string> kept = withHistory
                                                  ? std::vector<std::string>{"l", "jdi Kovarna"}
                                                  : std::vector<std::string>{"l"};
        EXPECT_EQ(history, kept);
    }
}

TEST(KeepInHistory, SkipsEmptyAndRepeatedLinesAndDropsTheOldest) {
    std::vector<std::string> history;
    for (const char* line : {"l", "", "l", "jdi sever", "l"}) {
        keepInHistory(history, line);
    }
    // The second "l" goes because the skipped empty line left "l" as the last kept; the final one
    // stays, as "jdi sever" stands between.
    EXPECT_EQ(history, (std::vector<std::string>{"l", "jdi sever", "l"}));
    for (std::size_t i = 0; i < kHistoryMax; ++i) {
        keepInHistory(history, "radek " + std::to_string(i));
    }
    // Three lines were kept before, so 1000 more push out exactly those three and "radek 0"
    // becomes the oldest.
    ASSERT_EQ(history.size(), kHistoryMax);
    EXPECT_EQ(history.front(), "radek 0");
    EXPECT_EQ(history.back(), "radek " + std::to_string(kHistoryMax - 1));
}

}  // namespace
}  // namespace vrdol
