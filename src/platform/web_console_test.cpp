// The browser edition's console over a scripted page: what the page is shown, and when, and
// what the typing makes of a line.
#include "platform/web_console.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vrdol {
namespace {

// A page that records what it is shown, with "{LINE}", "{KEY}" and "{SLEEP ms}" where the game
// waited, and hands out scripted keys; when they run out, the input has ended.
struct ScriptedPage : PageHost {
    // Text and wait markers go into one string, so a comparison with it checks the order of
    // showing and waiting too.
    std::string shown;
    std::deque<std::string> keys;
    // Calls of nextKey, also those answered with the end of the input.
    int asked = 0;
    int width = 80;

    explicit ScriptedPage(std::vector<std::string> typed = {}) : keys(typed.begin(), typed.end()) {}

    void show(std::string_view text) override { shown += text; }
    std::string nextKey(KeyWait wait) override {
        ++asked;
        shown += wait == KeyWait::LINE ? "{LINE}" : "{KEY}";
        // The call is already counted and marked here, so a wait that meets the end leaves its
        // marker too.
        if (keys.empty()) {
            return "";
        }
        std::string key = keys.front();
        keys.pop_front();
        return key;
    }
    void sleep(int milliseconds) override {
        shown += "{SLEEP " + std::to_string(milliseconds) + "}";
    }
    int columns() override { return width; }
};

// What the page was shown during line reads, without the wait markers: the echo.
std::string echoOf(const ScriptedPage& page) {
    constexpr std::string_view kMarker = "{LINE}";
    std::string echo;
    // No step in the loop head: a marker moves on by its six bytes, anything else by the one byte
    // copied. "{KEY}" and "{SLEEP ms}" would stay in the echo.
    for (std::size_t at = 0; at < page.shown.size();) {
        if (page.shown.compare(at, kMarker.size(), kMarker) == 0) {
            at += kMarker.size();
        } else {
            echo += page.shown[at++];
        }
    }
    return echo;
}

TEST(WebConsoleTest, ThePageKeysEditTheLine) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        // nullopt is the end of the input, which is not the same as an empty line.
        std::optional<std::string> line;
    };
    const std::vector<Case> cases = {
        {"Enter ends the line", {"j", "d", "i", "\r"}, "jdi"},
        {"Backspace takes a whole UTF-8 letter", {"a", "\xC4\x8D", "\x7f", "\r"}, "a"},
        {"Left and Home are escape sequences of their own",
         {"c", "\x1b[D", "b", "\x1b[H", "a", "\r"},
         "abc"},
        {"function keys, Alt with a key and Escape are ignored",
         {"\x1bOP", "\x1b[15~", "\x1bx", "\x1b", "x", "\r"},
         "x"},
        {"Ctrl-C ends nothing in the page", {"a", "\x03", "b", "\r"}, "ab"},
        {"Ctrl-D on an empty line ends the input", {"\x04", "x", "\r"}, std::nullopt},
        {"the end of the input keeps what was typed", {"a", "b"}, "ab"},
        {"the end of the input on an empty line", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        ScriptedPage page(c.keys);
        auto console = openWebConsole(page);
        EXPECT_EQ(console->readLine(), c.line) << c.name;
        // These cases ran into the end: no line came, or the last key was not Enter. The test of
        // c.line goes first because back() must not be called on the empty key list, whose line is
        // nullopt. After Ctrl-D the page still has "x" and Enter to give, and the second read must
        // leave them.
        if (!c.line || c.keys.back() != "\r") {
            const int asked = page.asked;
            EXPECT_EQ(console->readLine(), std::nullopt) << c.name << ": the end is remembered";
            EXPECT_EQ(page.asked, asked) << c.name << ": nobody is asked for keys after the end";
        }
    }
}

TEST(WebConsoleTest, TypingAtTheEndEchoesOnlyWhatIsTypedAndSafely) {
    // U+009B is a control character to terminals: the echo shows its bytes as the code page's
    // letters, \xC2 as a box corner and \x9B as T with a caron.
    ScriptedPage page({"j", "\xC4\x8D", "\xC2\x9B", "\r"});
    auto console = openWebConsole(page);
    // The line keeps the bytes as typed; only the echo is changed.
    EXPECT_EQ(console->readLine(), "j\xC4\x8D\xC2\x9B");
    // The whole echo is compared, so a redraw of the row or a cursor sequence would fail here. The
    // last "\n" comes from Enter.
    EXPECT_EQ(echoOf(page), "j\xC4\x8D\xE2\x94\xAC\xC5\xA4\n");
}

TEST(WebConsoleTest, UpBringsBackTheLinesReadWithHistoryAndTabCompletesFromTheOptions) {
    ScriptedPage page({"j",      "d",  "i",  " ", "l", "e", "s", "\r",  // a command
                       "J",      "a",  "\r",                            // a name: no history
                       "\x1b[A", "\r",  // Up: the command, not the name
                       "j",      "d",  "i",  " ", "k", "o", "v", "\t", "\r"});
    auto console = openWebConsole(page);
    LineOptions command;
    command.history = true;
    // Gives the start of the word before the cursor: in "jdi kov" the last space is at 3, so the
    // word starts at 4. With no space, npos + 1 wraps round to 0, the start of the line. "kov" has
    // to become "Kovarna", so case is ignored in matching and the typed letters are replaced.
    command.completer = [](std::string_view before) {
        return Completions{before.rfind(' ') + 1, {"Kovarna", "Kostel"}, false};
    };
    EXPECT_EQ(console->readLineWith(command), "jdi les");
    // Read without the history option, so the Up that follows must pass over this line.
    EXPECT_EQ(console->readLine(), "Ja");
    EXPECT_EQ(console->readLineWith(command), "jdi les");
    EXPECT_EQ(console->readLineWith(command), "jdi Kovarna");
}

TEST(WebConsoleTest, TheLineStopsAtAShortTextAndShowsOnlyWhatItKeeps) {
    std::vector<std::string> keys(254, "x");
    keys.push_back("\xC4\x8D");  // two bytes: the 256th would not fit
    keys.push_back("y");         // the 255th does
    keys.push_back("z");
    keys.push_back("\r");
    ScriptedPage page(keys);
    auto console = openWebConsole(page);
    // 254 + 1 = 255 bytes. The two-byte letter is refused whole, and the one-byte "y" after it
    // still gets in.
    const std::string expected = std::string(254, 'x') + "y";
    EXPECT_EQ(console->readLine(), expected);
    const std::string echo = echoOf(page);
    // A refused key may ring the bell, but a "z", a byte of the refused letter or an escape
    // sequence in the echo fails.
    EXPECT_EQ(echo.find_first_not_of("xy\a\n"), std::string::npos) << echo;
}

TEST(WebConsoleTest, TextWrapsAtThePagesColumnsFromWhereTheCursorIs) {
    struct Case {
        const char* name;
        // What is done to the console before the text is written; a plain function pointer, so the
        // lambdas can capture nothing.
        void (*before)(Console&);
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"at a word boundary", [](Console&) {}, "Jsi v mistnosti\nNamesti a dal\n"},
        {"a cleared screen starts a fresh row",
         [](Console& console) {
             console.write("123456789");
             console.clearScreen();
         },
         "123456789\x1b[H\x1b[2JJsi v mistnosti\nNamesti a dal\n"},
        {"a placed cursor starts where it is put",
         [](Console& console) {
             console.write("123456789");
             console.moveCursor(3, 5);
         },
         "123456789\x1b[5;3HJsi v mistnosti\nNamesti a dal\n"},
    };
    for (const Case& c : cases) {
        ScriptedPage page;
        // At 20 columns "Jsi v mistnosti" takes 15 and " Namesti" would end at 23, so the row
        // breaks between them. Were the nine digits still counted, "mistnosti" would end at 24 and
        // the break would come one word earlier. From the third column the first part ends at 17
        // and still fits.
        page.width = 20;
        {
            // The block ends the console before the comparison, since its destruction shows what
            // is still held.
            auto console = openWebConsole(page);
            c.before(*console);
            console->write("Jsi v mistnosti Namesti a dal\n");
        }
        EXPECT_EQ(page.shown, c.shown) << c.name;
    }
}

TEST(WebConsoleTest, EverythingWrittenIsShownBeforeEachWait) {
    ScriptedPage page({"a", "\r", "k"});
    auto console = openWebConsole(page);
    console->clearScreen();
    console->moveCursor(1, 5);
    console->setColor(Color::RED);
    // The colour is already red: the expected text has a single "\x1b[31m".
    console->setColor(Color::RED);
    console->write("Vrdol\n");
    console->pause(1500);
    console->setColor(Color::WHITE);
    console->write("Tvoje volba: ");
    console->setColor(Color::LIGHT_GRAY);
    EXPECT_EQ(console->readLine(), "a");
    // A written Escape is shown as a left arrow, U+2190, so text cannot start a terminal sequence.
    console->write("Konec\x1b");
    console->waitKey();
    // A pause of zero leaves no "{SLEEP 0}" on the page.
    console->pause(0);
    // A line read waits once per key, and the echo of "a" is shown before the wait for Enter.
    EXPECT_EQ(page.shown,
              "\x1b[H\x1b[2J\x1b[5;1H\x1b[31mVrdol\n{SLEEP 1500}\x1b[97mTvoje volba: \x1b[37m"
              "{LINE}a{LINE}\nKonec\xE2\x86\x90{KEY}");
}

TEST(WebConsoleTest, AKeyWaitTakesOneKeyAndTheNextLineTheRest) {
    // The function key is one key of five bytes: the key wait takes it whole and echoes nothing,
    // so none of it gets into the line.
    ScriptedPage page({"\x1b[15~", "b", "\r"});
    auto console = openWebConsole(page);
    console->waitKey();
    EXPECT_EQ(console->readLine(), "b");
    EXPECT_EQ(page.shown, "{KEY}{LINE}b{LINE}\n");
}

TEST(WebConsoleTest, TheEndOfTheInputIsRememberedAndTheLastOutputShown) {
    ScriptedPage page;
    {
        auto console = openWebConsole(page);
        // This wait meets the end; the read and the wait after it must return without asking the
        // page.
        console->waitKey();
        EXPECT_EQ(console->readLine(), std::nullopt);
        console->waitKey();
        console->write("Odstranuji herni data");
    }
    EXPECT_EQ(page.asked, 1) << "after the end nobody is asked for keys";
    EXPECT_EQ(page.shown, "{KEY}Odstranuji herni data");
}

}  // namespace
}  // namespace vrdol
