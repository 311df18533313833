// The real program at the prompt of a terminal, as a player types: output wrapped at the
// window's width, the line editor, the history, Tab completion, keys typed ahead, a terminal
// found in raw mode, and SIGTERM while the terminal reads nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pty.h"
#include "temp_folder.h"

namespace vrdol {
namespace {

namespace fs = std::filesystem;

// 250 characters in 254 bytes, the most a value keeps: the width is counted in letters, not
// bytes.
const std::string kLongDescription =
    "Velky sal hradu Vrdol, kde se kdysi hodovalo a zpivalo. Dnes jsou stoly prevrzene, krb "
    "vyhasly a po zdech visi pavuciny. Z kouta se ozyva tiche škrábání a vitr hvizda rozbitym "
    "oknem. Dvere vedou do sklepa, do skladu i do kuchyne, kam nikdo nechodi...";

// A hall with three doors (two beginning alike), two items and a rat that never attacks; the
// hero carries a sword.
std::string world() {
    return "<WORLD>\r\n"
           "<ROOM NAME=\"Sal\" DOORS=\"Sklep Sklad Kuchyne\">\r\n"
           "<DESC TEXT=\"" +
           kLongDescription +
           "\"/>\r\n"
           "<ITEM NAME=\"Lucerna\" PUT=\"1\" MEET=\"101\"><DESC TEXT=\"Stara "
           "lucerna.\"/></ITEM>\r\n"
           "<ITEM NAME=\"Lano\" PUT=\"1\" MEET=\"101\"/>\r\n"
           "<CREATURE NAME=\"Krysa\" LIVE=\"5\" MEET=\"101\"/>\r\n"
           "</ROOM>\r\n"
           "<ROOM NAME=\"Sklep\" DOORS=\"Sal\"><DESC TEXT=\"Vlhky sklep.\"/></ROOM>\r\n"
           "<ROOM NAME=\"Sklad\" DOORS=\"Sal\"><DESC TEXT=\"Prazdny sklad.\"/></ROOM>\r\n"
           "<ROOM NAME=\"Kuchyne\" DOORS=\"Sal\"><DESC TEXT=\"Studena kuchyne.\"/></ROOM>\r\n"
           "<HERO NAME=\"Jan\" LIVE=\"20\" START=\"Sal\">\r\n"
           "<ITEM NAME=\"Mec\" PUT=\"2\"/>\r\n"
           "</HERO>\r\n"
           "</WORLD>\r\n";
}

// A fresh folder holding data/data.xml, removed again with the test.
struct WorldFolder {
    fs::path root = harness::makeTempFolder("vrdol-prompt-");
    WorldFolder() {
        fs::create_directory(root / "data");
        std::ofstream(root / "data" / "data.xml", std::ios::binary) << world();
    }
    ~WorldFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

constexpr std::string_view kMenuPrompt = "Tvoje volba: ";
constexpr std::string_view kNamePrompt = "Jmeno tveho hrdiny? ";
constexpr std::string_view kCommandPrompt = "Co chces delat? ";

bool exitedWithZero(const std::optional<int>& status) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// Everything after the last prompt `prompt` in the output: the echo of what is typed there.
std::string afterLast(const harness::PtyProcess& run, std::string_view prompt) {
    std::size_t at = run.output.rfind(prompt);
    return at == std::string::npos ? "" : run.output.substr(at + prompt.size());
}

struct AtThePrompt : ::testing::Test {
    WorldFolder folder;
    harness::PtyProcess game;

    void start(const std::function<void(termios&)>& modes = {}) {
        ASSERT_TRUE(harness::spawnInPty(game, VRDOL_BINARY, folder.root.string(), modes));
        ASSERT_TRUE(harness::expect(game, kMenuPrompt)) << game.output;
    }

    // From the menu into a new game, to the first command prompt.
    void newGame() {
        ASSERT_TRUE(harness::sendInput(game, "1\r"));
        ASSERT_TRUE(harness::expect(game, kNamePrompt)) << game.output;
        ASSERT_TRUE(harness::sendInput(game, "Pepa\r"));
        ASSERT_TRUE(harness::expect(game, kCommandPrompt)) << game.output;
    }

    // Types `keys` and waits until `shown` follows on the screen.
    void typeAndSee(std::string_view keys, std::string_view shown) {
        ASSERT_TRUE(harness::sendInput(game, keys));
        ASSERT_TRUE(harness::expect(game, shown)) << harness::escaped(game.output);
    }

    void quit() {
        ASSERT_TRUE(harness::sendInput(game, "konec\r"));
        EXPECT_TRUE(exitedWithZero(harness::waitForExit(game))) << game.output;
        EXPECT_TRUE(harness::linesAndEcho(game));
    }
};

// The rows the last room view's description took on the screen, without colours.
std::vector<std::string> descriptionRows(const std::string& output) {
    std::size_t start = output.rfind("Popis mistnosti: ");
    std::size_t end = output.find("V mistnosti vidis", start);
    std::string text;
    for (std::size_t i = start; i < end && i < output.size(); ++i) {
        if (output[i] == '\x1b') {
            i = output.find('m', i);
        } else {
            text += output[i];
        }
    }
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = text.find("\r\n", at);
        rows.push_back(text.substr(at, next - at));
        at = next == std::string::npos ? text.size() : next + 2;
    }
    return rows;
}

std::size_t letters(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The rows hold the whole description, none wider than `width`, each broken at the last space
// that fits: the next row's first word would not have fitted after it.
void expectWrappedAt(const std::vector<std::string>& rows, std::size_t width) {
    SCOPED_TRACE("width " + std::to_string(width));
    ASSERT_FALSE(rows.empty());
    std::string joined;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE(letters(rows[i]), width) << rows[i];
        if (i + 1 < rows.size()) {
            const std::string nextWord = rows[i + 1].substr(0, rows[i + 1].find(' '));
            EXPECT_GT(letters(rows[i]) + 1 + letters(nextWord), width) << rows[i];
        }
        joined += (i == 0 ? "" : " ") + rows[i];
    }
    EXPECT_EQ(joined, "Popis mistnosti: " + kLongDescription);
}

TEST_F(AtThePrompt, RoomViewsWrapAtTheWindowsWidthAndFollowAResize) {
    start();
    ASSERT_TRUE(harness::resizePty(game, 100));
    newGame();
    expectWrappedAt(descriptionRows(game.output), 100);
    // A resize while the prompt waits draws the prompt again, so the view is waited for by
    // what follows its description.
    ASSERT_TRUE(harness::resizePty(game, 40));
    typeAndSee("l\r", "V mistnosti jsou tyto potvory: ");
    expectWrappedAt(descriptionRows(game.output), 40);
    ASSERT_TRUE(harness::resizePty(game, 80));
    typeAndSee("koukam\r", "V mistnosti jsou tyto potvory: ");
    expectWrappedAt(descriptionRows(game.output), 80);
    quit();
}

TEST_F(AtThePrompt, TheLineIsEditedAnywhereAndTheGameGetsWhatIsShown) {
    start();
    newGame();
    // An insertion in the middle writes the rest of the line and steps back over it.
    typeAndSee("jd Sklep\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D\x1b[D", "jd Sklep\b\b\b\b\b\b");
    typeAndSee("i\r", "i Sklep\x1b[6D\r\n");
    ASSERT_TRUE(harness::expect(game, "Vlhky sklep.")) << game.output;
    // Backspace takes the whole Czech letter: what is left is the look command.
    typeAndSee("l\xC5\xAF\x7f\r", "Jsi v mistnosti ");
    // Ctrl-U drops all before the cursor, Ctrl-W the word before it.
    typeAndSee("nesmysl\x15jdi Kuchyne\x17Sal\r", "Popis mistnosti: ");
    ASSERT_TRUE(harness::expect(game, kCommandPrompt));
    // 255 bytes are kept; the next key rings the bell and is not shown.
    const std::string full(255, 'x');
    typeAndSee(full, full);
    typeAndSee("y", "\a");
    typeAndSee("\x15l\r", "Jsi v mistnosti ");
    EXPECT_EQ(game.output.find(full + "y"), std::string::npos);
    quit();
}

TEST_F(AtThePrompt, UpAndDownBringBackTheCommandsButNoNameOrChoice) {
    start();
    typeAndSee("3\r", "JDI nebo BEZ,...");
    typeAndSee("x", kMenuPrompt);
    typeAndSee("\x1b[A", "\a");  // the menu has no history: its "3" does not come back
    ASSERT_TRUE(harness::sendInput(game, "1\r"));
    ASSERT_TRUE(harness::expect(game, kNamePrompt)) << game.output;
    typeAndSee("\x1b[A", "\a");
    typeAndSee("Pepa\r", kCommandPrompt);
    typeAndSee("i\r", "Obsah inventare");
    typeAndSee("c\r", "Tvoje vlastnosti");
    typeAndSee("\x1b[A", "c");          // the last command
    typeAndSee("\x1b[A", "\bi");        // the one before it, over it
    typeAndSee("\x1b[B\x1b[B", " \b");  // back past "c" to the empty line being typed
    typeAndSee("\x1b[B", "\a");         // nothing newer
    typeAndSee("\x1b[A\x1b[A\r", "Obsah inventare");
    quit();
}

TEST_F(AtThePrompt, TabCompletesWhatTheCommandTakesHere) {
    start();
    newGame();
    typeAndSee("zab\t", "zabij ");        // a command word, with a space
    typeAndSee("\x15jdi K\t", "uchyne");  // a door
    typeAndSee(
        "\x15"
        "e luc\t",
        "\x1b[3DLucerna");  // an item lying here, in its case
    typeAndSee("\r", "Stara lucerna.");
    typeAndSee("leva M\t", "ec");  // an item the hero carries
    typeAndSee("\r", "vzal si predmet");
    typeAndSee("jdi S\t", "kl");               // two doors: their common beginning
    typeAndSee("\t", "\r\nSklad  Sklep\r\n");  // a second Tab lists them
    typeAndSee("", std::string(kCommandPrompt) + "\x1b[37mjdi Skl");  // and the line again
    typeAndSee("ep\r", "Vlhky sklep.");
    quit();
}

TEST_F(AtThePrompt, KeysTypedDuringTheLoadPauseAppearAtTheNamePrompt) {
    start();
    ASSERT_TRUE(harness::sendInput(game, "1\r"));
    ASSERT_TRUE(harness::expect(game, "Nacitam data")) << game.output;
    ASSERT_TRUE(harness::sendInput(game, "Pepa"));  // during the pause of a second and a half
    ASSERT_TRUE(harness::expect(game, std::string(kNamePrompt) + "\x1b[37mPepa"))
        << harness::escaped(game.output);
    EXPECT_EQ(game.output.find("Pepa"), game.output.rfind("Pepa")) << "shown once, not before";
    typeAndSee("\r", kCommandPrompt);
    quit();
}

TEST_F(AtThePrompt, AfterCtrlZAndFgTheColourComesOnceAndTheLineIsDrawnAgain) {
    start();
    // At a key wait: the resume writes the colour in force once.
    typeAndSee("3\r", "JDI nebo BEZ,...");
    ASSERT_TRUE(harness::waitUntil(game, [&] { return harness::keysWithoutEcho(game); }));
    ASSERT_TRUE(harness::sendInput(game, "\x1a"));  // Ctrl-Z
    ASSERT_TRUE(harness::waitUntil(game, [&] { return harness::isStopped(game.program); }));
    ASSERT_TRUE(harness::expect(game, "\x1b[0m"));
    ASSERT_EQ(::kill(game.program, SIGCONT), 0);
    ASSERT_TRUE(harness::waitUntil(game, [&] { return harness::keysWithoutEcho(game); }));
    ASSERT_TRUE(harness::expect(game, "\x1b[97m"));
    harness::expect(game, "\x1b[97m", 300);  // anything more the resume writes
    EXPECT_EQ(game.output.substr(game.output.rfind("\x1b[0m")), "\x1b[0m\x1b[97m");
    typeAndSee("x", kMenuPrompt);
    // While a line is typed: the prompt and the line come back after the resume.
    typeAndSee("1\r", kNamePrompt);
    typeAndSee("Pe", "Pe");
    ASSERT_TRUE(harness::sendInput(game, "\x1a"));
    ASSERT_TRUE(harness::waitUntil(game, [&] { return harness::isStopped(game.program); }));
    ASSERT_EQ(::kill(game.program, SIGCONT), 0);
    ASSERT_TRUE(harness::expect(game, "\r\x1b[J\x1b[97m" + std::string(kNamePrompt) + "\x1b[37mPe"))
        << harness::escaped(game.output);
    typeAndSee("pa\r", kCommandPrompt);
    typeAndSee("c\r", "\x1b[93mPepa\r\n");  // the character sheet has the name as typed
    quit();
}

TEST_F(AtThePrompt, CtrlCWhileTypingEndsTheRowAndLeavesTheTerminalAsFound) {
    start();
    newGame();
    typeAndSee("jdi Skl", "jdi Skl");
    ASSERT_TRUE(harness::sendInput(game, "\x03"));
    const std::optional<int> status = harness::waitForExit(game);
    EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << game.output;
    EXPECT_EQ(afterLast(game, "jdi Skl"), "\r\n\x1b[0m") << "the row ended, then the reset";
    EXPECT_TRUE(harness::linesAndEcho(game));
}

// Ctrl-S and Ctrl-Q are control keys like the others, whatever flow control the terminal was
// found with: typed as their glyphs, they never stop what the game shows.
TEST_F(AtThePrompt, CtrlSAndCtrlQAreTypedAsTheirGlyphsAndStopNothing) {
    start([](termios& modes) { modes.c_iflag |= IXON; });
    newGame();
    typeAndSee("\x13x\x11", "\u203Cx\u25C4");
    typeAndSee("\x15l\r", "Jsi v mistnosti ");
    ASSERT_TRUE(harness::expect(game, kCommandPrompt)) << game.output;
    quit();
}

TEST(TypedAhead, AKeyWaitTakesOneKeyAlsoOnATerminalFoundInRawMode) {
    struct Case {
        const char* what;
        std::function<void(termios&)> modes;
    };
    const Case cases[] = {
        {"a terminal in its usual modes", {}},
        {"a terminal left without line mode and echo",
         [](termios& modes) { modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldFolder folder;
        harness::PtyProcess game;
        ASSERT_TRUE(harness::spawnInPty(game, VRDOL_BINARY, folder.root.string(), c.modes));
        ASSERT_TRUE(harness::expect(game, kMenuPrompt)) << game.output;
        // The modes the program found: those of a new terminal, changed as the case says.
        std::optional<harness::PtyPair> fresh = harness::openPtyPair();
        ASSERT_TRUE(fresh);
        termios found{};
        ::tcgetattr(fresh->slave, &found);
        if (c.modes) {
            c.modes(found);
        }
        ::close(fresh->slave);
        ::close(fresh->master);
        // All at once: the help, the key that ends it, the choice that quits.
        ASSERT_TRUE(harness::sendInput(game, "3\rx4\r"));
        ASSERT_TRUE(harness::expect(game, "JDI nebo BEZ,...")) << game.output;
        ASSERT_TRUE(harness::expect(game, kMenuPrompt)) << game.output;
        EXPECT_TRUE(exitedWithZero(harness::waitForExit(game))) << game.output;
        EXPECT_EQ(afterLast(game, kMenuPrompt), "4\r\n\x1b[0m") << "the typing is shown";
        EXPECT_EQ(harness::terminalModes(game)->c_lflag, found.c_lflag) << "left as found";
    }
}

TEST(StalledTerminal, SigtermEndsTheGameWithinASecondWhileNothingIsRead) {
    WorldFolder folder;
    harness::PtyProcess game;
    ASSERT_TRUE(harness::spawnInPty(game, VRDOL_BINARY, folder.root.string()));
    ASSERT_TRUE(harness::expect(game, kMenuPrompt)) << game.output;
    // The help screen again and again, far more than the terminal holds: the program's
    // writes block once nobody reads them.
    std::string helps;
    for (int i = 0; i < 300; ++i) {
        helps += "3\rx";
    }
    ASSERT_TRUE(harness::sendInput(game, helps));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(game.program, SIGTERM), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int status = 0;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        ended = ::waitpid(game.shell, &status, WNOHANG) == game.shell;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(ended) << "still running a second after SIGTERM";
    game.status = status;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(harness::linesAndEcho(game)) << "the modes are put back all the same";
}

}  // namespace
}  // namespace vrdol
