// The real program on a pseudo-terminal: a new game of a two-room world, played as a player
// would type it, from the menu through the door into the goal room and out with exit code 0.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pty.h"

namespace vrdol {
namespace {

namespace fs = std::filesystem;

// A fresh folder holding data/data.xml, removed again with the test.
struct WorldFolder {
    fs::path root;

    explicit WorldFolder(const std::string& world) {
        std::string pattern = (fs::temp_directory_path() / "vrdol-e2e-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        root = pattern;
        fs::create_directory(root / "data");
        std::ofstream(root / "data" / "data.xml", std::ios::binary) << world;
    }
    ~WorldFolder() {
        if (!root.empty()) {
            std::error_code ignored;
            fs::remove_all(root, ignored);
        }
    }
};

// Lines end with a carriage return and a line feed, as world files are written.
const char* const kWorld =
    "<WORLD>\r\n"
    "<ROOM NAME=\"sien\" DOORS=\"poklad\">\r\n"
    "<DESC TEXT=\"Prazdna sien.\"/>\r\n"
    "</ROOM>\r\n"
    "<ROOM NAME=\"poklad\" DOORS=\"sien\" END=\"A\">\r\n"
    "<DESC TEXT=\"Hromady zlata.\"/>\r\n"
    "</ROOM>\r\n"
    "<HERO NAME=\"Nikdo\" START=\"sien\" LIVE=\"10\"/>\r\n"
    "</WORLD>\r\n";

TEST(EndToEnd, NewGameWalkedIntoTheGoalRoomEndsWithExitCodeZero) {
    WorldFolder folder(kWorld);
    ASSERT_FALSE(folder.root.empty());
    harness::PtyProcess game;
    ASSERT_TRUE(harness::spawnInPty(game, VRDOL_BINARY, folder.root.string()));

    ASSERT_TRUE(harness::expect(game, "Tvoje volba: ")) << game.output;
    ASSERT_TRUE(harness::sendInput(game, "1\n"));
    // The loader shows its counts for a second and a half before the name is asked.
    ASSERT_TRUE(harness::expect(game, "Jmeno tveho hrdiny? ")) << game.output;
    ASSERT_TRUE(harness::sendInput(game, "Pepa\n"));
    ASSERT_TRUE(harness::expect(game, "sien")) << game.output;
    ASSERT_TRUE(harness::expect(game, "Prazdna sien.")) << game.output;
    ASSERT_TRUE(harness::expect(game, "Co chces delat? ")) << game.output;
    ASSERT_TRUE(harness::sendInput(game, "Jdi POKLAD\n"));

    ASSERT_TRUE(harness::expect(game, "Jsi v mistnosti ")) << game.output;
    ASSERT_TRUE(harness::expect(game, "poklad")) << game.output;
    ASSERT_TRUE(harness::expect(game, "Hromady zlata.")) << game.output;
    ASSERT_TRUE(harness::expect(game, "Odstranuji herni data..ok")) << game.output;
    // The end of the game waits for one key before the program ends.
    ASSERT_TRUE(harness::waitUntil(game, [&] { return harness::keysWithoutEcho(game); }))
        << game.output;
    ASSERT_TRUE(harness::sendInput(game, "x"));

    const std::optional<int> status = harness::waitForExit(game);
    ASSERT_TRUE(status) << game.output;
    ASSERT_TRUE(WIFEXITED(*status)) << game.output;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(game.output.find("Co chces delat? ", game.checked), std::string::npos)
        << "no turn follows the goal room";
}

}  // namespace
}  // namespace vrdol
