// Tab completion at the command prompt: which names each command takes in the game as it is.
#include "commands/completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/command_reader.h"
#include "fake_console.h"
#include "test_records.h"

namespace vrdol {
namespace {

// A hero in a room with two doors, an item lying there and two creatures; the hero carries one
// item and holds another in the right hand.
struct CompletionGame : ::testing::Test {
    // The console must stay declared before the game, since members are built in that order and
    // the game is built from it.
    FakeConsole console;
    Game game{console};

    // Each place gets records with names of its own, so a name in the answer tells which list it
    // came from: "Lucerna" lies in the room, "Lektvar" is carried and "Mec" is held.
    void SetUp() override {
        Room& room = game.roomList.emplace_front();
        room.name = "Sal";
        // The doors lead nowhere, which is enough because completion reads their names and not
        // their targets.
        room.doors = {Door{"Sklep", nullptr}, Door{"Kuchyne", nullptr}};
        room.items.push_front(makeItem("Lucerna", Put::CARRY));
        room.creatures.emplace_front().name = "Krysa";
        room.creatures.emplace_front().name = "Netopyr";
        game.hero.room = &room;
        game.hero.inventory.push_front(makeItem("Lektvar", Put::DRINK));
        game.hero.slots[SLOT_RIGHT_HAND].push_front(makeItem("Mec", Put::HAND));
    }

    // Sorting frees the expected lists from the order in which the records were linked.
    std::vector<std::string> names(std::string_view line) {
        std::vector<std::string> found = completeCommand(game, line).names;
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(CompletionGame, EachCommandOffersWhatItsActionLooksUp) {
    struct Case {
        std::string line;
        std::vector<std::string> names;
    };
    // The partly typed arguments in "G kuch" and "seber L" show that names come back unfiltered:
    // "Sklep" is offered although it does not start with "kuch".
    const Case cases[] = {
        {"jdi ", {"Kuchyne", "Sklep"}},
        {"G kuch", {"Kuchyne", "Sklep"}},
        {"e ", {"Lucerna"}},
        {"seber L", {"Lucerna"}},
        {"zahod ", {"Lektvar", "Mec"}},
        {"leva ", {"Lektvar"}},
        {"prava ", {"Lektvar"}},
        {"telo ", {"Lektvar"}},
        {"pouzij ", {"Lektvar"}},
        {"a ", {"Krysa", "Netopyr"}},
        {"inv ", {}},
        {"nesmysl ", {}},
    };
    for (const Case& c : cases) {
        // "zahod " is the case that expects the held "Mec"; "prava ", "leva ", "telo " and "pouzij
        // " expect the carried "Lektvar" alone.
        EXPECT_EQ(names(c.line), c.names) << c.line;
    }
}

TEST_F(CompletionGame, TheWordBeingCompletedStartsAfterTheSpaces) {
    struct Case {
        std::string line;
        std::size_t wordStart;
        bool spaceAfterLone;
    };
    // For "  zabij   Kr" the start is 2 spaces, 5 letters and 3 spaces, so 10. The flag is true
    // just while the command word itself is being typed; one space after it, as in "zabij ", turns
    // it off.
    const Case cases[] = {
        {"", 0, true},
        {"  zab", 2, true},
        {"zabij", 0, true},
        {"zabij ", 6, false},
        {"  zabij   Kr", 10, false},
        {"zabij velky k", 6, false},  // the argument may hold spaces
    };
    for (const Case& c : cases) {
        const Completions completions = completeCommand(game, c.line);
        EXPECT_EQ(completions.wordStart, c.wordStart) << c.line;
        EXPECT_EQ(completions.spaceAfterLone, c.spaceAfterLone) << c.line;
    }
}

TEST_F(CompletionGame, TheFirstWordOffersEveryCommandWordInLowerCase) {
    const std::vector<std::string> words = names("");
    // The table's words run to entry 30 with the fourth left empty, which makes 29; an empty name
    // slipping in would raise the count.
    EXPECT_EQ(words.size(), 29u);
    // A sample of long and one-letter words, spelled in lower case although the table holds them
    // in upper case.
    for (const char* word : {"jdi", "zabij", "konec", "inv", "g", "a", "pouzij"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    }
}

// A console that keeps what the command prompt asked of it.
struct OptionsConsole : FakeConsole {
    using FakeConsole::FakeConsole;
    LineOptions options;
    // Copies the options before reading, so the test can look at them after readCommand has
    // returned; the line itself comes from the fake console's prepared input.
    std::optional<std::string> readLineWith(const LineOptions& asked) override {
        options = asked;
        return readLine();
    }
};

TEST(ReadCommand, ThePromptHasHistoryAndTheCompleterItIsGiven) {
    OptionsConsole console({"a Krysa"}, {}, 0);
    std::string word;
    std::string argument;
    // Ignores the text it is given and answers with a fixed name, by which the test recognises it
    // again.
    const Completer completer = [](std::string_view) { return Completions{0, {"Krysa"}, false}; };
    ASSERT_TRUE(readCommand(console, word, argument, completer));
    EXPECT_TRUE(console.options.history);
    // Stops the test here if no completer arrived, since the next line calls it.
    ASSERT_TRUE(console.options.completer);
    // Completers cannot be compared, so the one passed on is identified by its answer.
    EXPECT_EQ(console.options.completer("a k").names, std::vector<std::string>{"Krysa"});
}

}  // namespace
}  // namespace vrdol
