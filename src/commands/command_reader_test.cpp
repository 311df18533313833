/*
 * These tests pin down how a typed line becomes a command word and an argument. The split is
 * checked alone over a table of lines; then the whole prompt is run against a fake console whose
 * transcript records output, echoed typing and colour changes in order. Both parts also check that
 * results left from an earlier call are replaced, which matters because callers pass the same
 * strings in again.
 */
#include "commands/command_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_console.h"

namespace vrdol {
namespace {

struct SplitCase {
    std::string line;
    std::string word;
    std::string argument;
};

TEST(SplitCommandLine, OnlySpacesSeparateAndTheArgumentStaysAsTyped) {
    // Both long inputs have 255 characters: longLine is 4 for "jdi ", 250 for the argument and 1
    // for the trailing space.
    const std::string longWord(255, 'x');
    const std::string longLine = "jdi " + std::string(250, 'd') + " ";
    const SplitCase cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"konec", "konec", ""},
        {"KOUKAM   ", "KOUKAM", ""},
        {"  jdi   severni dvere  ", "jdi", "severni dvere  "},
        {"zabij velky  skret", "zabij", "velky  skret"},
        {"Seber Mec", "Seber", "Mec"},
        // A tab is an ordinary character: it belongs to the word.
        {"jdi\tsever", "jdi\tsever", ""},
        {"jdi \tsever", "jdi", "\tsever"},
        {"\tjdi sever", "\tjdi", "sever"},
        // A line of the longest kept length is scanned to its very end.
        {longWord, longWord, ""},
        {longLine, "jdi", std::string(250, 'd') + " "},
    };
    for (const SplitCase& c : cases) {
        // Old contents make a split that forgets to clear an output fail in the cases that expect
        // "".
        std::string word = "old word";
        std::string argument = "old argument";
        splitCommandLine(c.line, word, argument);
        EXPECT_EQ(word, c.word) << "case \"" << c.line << "\"";
        EXPECT_EQ(argument, c.argument) << "case \"" << c.line << "\"";
    }
}

TEST(ReadCommand, PromptsBetweenEmptyLinesAndEchoesTheTypingInLightGray) {
    FakeConsole console({"  zabij  skret "}, {}, 0);
    console.setColor(Color::YELLOW);
    // Drops whatever setting the colour recorded, so the transcript holds only what readCommand
    // causes.
    console.transcript.clear();
    std::string word;
    std::string argument;
    EXPECT_TRUE(readCommand(console, word, argument));
    // Of the two line ends after the typing, the first belongs to the line read and the second is
    // the empty line readCommand adds.
    EXPECT_EQ(console.transcript, "\n{15}Co chces delat? {7}  zabij  skret \n\n");
    EXPECT_EQ(word, "zabij");
    EXPECT_EQ(argument, "skret ");
}

TEST(ReadCommand, EndOfInputEndsThePromptLineAndClearsTheCommand) {
    FakeConsole console;
    std::string word = "JDI";
    std::string argument = "sever";
    EXPECT_FALSE(readCommand(console, word, argument));
    // With no line typed, readCommand's own line end is the only one after the prompt.
    EXPECT_EQ(console.transcript, "\n{15}Co chces delat? {7}{EOF}\n");
    EXPECT_EQ(word, "");
    EXPECT_EQ(argument, "");
}

}  // namespace
}  // namespace vrdol
