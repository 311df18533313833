// Fuzz target: whole games. The input bytes give the world file, the typed lines, the random
// draws and the key presses (game_input.h); the program runs in-process from its title to the
// end of the game, the quit or the end of the typing. At every read of a line or a key the world
// must be whole; at the end every record must be released and the screen free of controls.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "fake_console.h"
#include "game_input.h"
#include "shell/game_loop.h"
#include "temp_folder.h"

namespace vrdol::fuzz {

namespace {

namespace fs = std::filesystem;

// A fake console that checks the world each time the game waits for the player: then no
// action is half done.
struct CheckingConsole : FakeConsole {
    using FakeConsole::FakeConsole;

    const Game* game = nullptr;
    std::vector<unsigned> cycle;  // the input's draws, dealt again whenever they run out

    void checkNow() const {
        checkWorld(*game);
        require(game->roomList.empty() || game->hero.room != nullptr,
                "a world is loaded but the hero stands in no room");
    }
    std::optional<std::string> readLine() override {
        checkNow();
        return FakeConsole::readLine();
    }
    void waitKey() override {
        checkNow();
        FakeConsole::waitKey();
    }
    // Dealing the draws again keeps fights as short as the input makes them: with every draw 0
    // both sides miss until the fight is broken off, which would make most games slow.
    unsigned random(unsigned n) override {
        if (draws.empty()) {
            draws.assign(cycle.begin(), cycle.end());
        }
        return FakeConsole::random(n);
    }
};

// The folder made by dataRoot, kept as plain bytes so that it is still there when the exit
// handler removes the folder, after every static object has been destroyed.
char folderName[4096] = {};

void removeFolder() {
    std::error_code ignored;
    fs::remove_all(folderName, ignored);
}

// This process's data root, made once: a new folder with data/ inside, removed at exit.
const fs::path& dataRoot() {
    static const fs::path root = [] {
        const std::string folder = harness::makeTempFolder("vrdol-fuzz-").string();
        require(!folder.empty(), "no temporary folder for the world file");
        require(folder.size() < sizeof folderName, "the temporary folder's name is too long");
        folder.copy(folderName, folder.size());
        std::atexit(removeFolder);
        fs::create_directories(fs::path(folderName) / "data");
        return fs::path(folderName);
    }();
    return root;
}

void writeWorld(std::string_view world) {
    std::ofstream out(dataRoot() / "data" / "data.xml", std::ios::binary | std::ios::trunc);
    out.write(world.data(), static_cast<std::streamsize>(world.size()));
    require(out.good(), "the world file could not be written");
}

}  // namespace

}  // namespace vrdol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vrdol;
    using namespace vrdol::fuzz;
    const GameInput input = splitGameInput({reinterpret_cast<const char*>(data), size});
    writeWorld(input.world);

    CheckingConsole console(input.lines, input.draws, input.keys);
    Game game(console);
    console.game = &game;
    console.cycle = input.draws;
    // The input's draws are dealt again and again, so a fight of two sides that can wound each
    // other may still never end (both always miss); a thousand exchanges show every path of a
    // fight without making one input take minutes.
    game.fightExchangeLimit = 1000;
    const WorldFolders folders{dataRoot().string(), ""};
    require(runProgram(game, folders) == 0, "the run ends with another exit code than 0");
    // Checked while the game still exists: the program itself must have released the world.
    checkReleased(game);
    checkTranscript(console.transcript);
    return 0;
}
