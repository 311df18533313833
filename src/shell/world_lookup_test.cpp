/*
 * Checks the lookup of world files at two levels. The path functions are compared as plain text,
 * with no world written. The order of opening is played through the real menu, over two temporary
 * folders: each case writes its worlds under room names that tell them apart, feeds the menu its
 * lines, and learns from the hero's starting room which file was loaded. The folders live as long
 * as their TwoRoots object, so it has to outlast the menu's run.
 */
#include "shell/world_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "fake_console.h"
#include "shell/menu.h"
#include "shell/title.h"
#include "temp_folder.h"
#include "world/teardown.h"

namespace vrdol {
namespace {

namespace fs = std::filesystem;

// One call of installedDataRoot: its two arguments, then the root expected, "" where there is to
// be no installed folder.
struct InstalledRootCase {
    const char* executable;
    const char* fromExecutable;
    const char* root;
};

TEST(InstalledDataRoot, TakesThePathFromTheProgramsFolder) {
    // The first case joins /usr/games with ../share/games/vrdol and folds the ".." away, giving
    // /usr/share/games/vrdol. With "." or "data-root/" the folded path ends in a slash, which is
    // dropped; "/" keeps its slash because nothing else is left of it.
    const InstalledRootCase posixCases[] = {
        {"/usr/games/vrdol", "../share/games/vrdol", "/usr/share/games/vrdol"},
        {"/home/jan/.local/games/vrdol", "../share/games/vrdol",
         "/home/jan/.local/share/games/vrdol"},
        {"/opt/hry/vrdol", ".", "/opt/hry"},
        {"/opt/hry/vrdol", "data-root/", "/opt/hry/data-root"},
        {"/vrdol", "..", "/"},
        // Climbing past the top stays at the top, as the system does.
        {"/vrdol", "../share/games/vrdol", "/share/games/vrdol"},
        // A folder configured as absolute is used as it is.
        {"/usr/games/vrdol", "/srv/vrdol", "/srv/vrdol"},
        // Without a real path to start from there is no installed folder.
        {"", "../share/games/vrdol", ""},
        {"vrdol", "../share/games/vrdol", ""},
        {"build/vrdol", "../share/games/vrdol", ""},
        {"/usr/games/vrdol", "", ""},
    };
    // Windows: the zip's folder holds the program and data\; a path without a drive is not
    // absolute there.
    const InstalledRootCase windowsCases[] = {
        {"C:\\Hry\\vrdol\\vrdol.exe", ".", "C:\\Hry\\vrdol"},
        {"C:\\Hry\\vrdol\\vrdol.exe", "..\\svety", "C:\\Hry\\svety"},
        {"C:/Hry/vrdol/vrdol.exe", ".", "C:\\Hry\\vrdol"},
        {"C:\\vrdol.exe", ".", "C:\\"},
        {"/Hry/vrdol/vrdol.exe", ".", ""},
        {"vrdol.exe", ".", ""},
        {"C:\\Hry\\vrdol\\vrdol.exe", "", ""},
    };
    // The separator is a wchar_t on Windows and a char elsewhere; the wide literal compares with
    // both. The tables cannot be swapped, as fs::path parses by the rules of the system it runs
    // on.
    const bool windowsPaths = fs::path::preferred_separator == L'\\';
    using Cases = std::span<const InstalledRootCase>;
    // The two arrays differ in length and so in type; as spans they share one type, which the
    // conditional needs.
    for (const auto& c : windowsPaths ? Cases(windowsCases) : Cases(posixCases)) {
        EXPECT_EQ(installedDataRoot(c.executable, c.fromExecutable), c.root)
            << c.executable << " + " << c.fromExecutable;
    }
}

TEST(WorldFilePlaces, TheDataRootFirstThenTheInstalledOne) {
    WorldFolders folders;
    EXPECT_EQ(worldFilePlaces(folders, "data/data.xml"), std::vector<std::string>{"data/data.xml"});
    folders.installedDataRoot = "/usr/share/games/vrdol";
    EXPECT_EQ(worldFilePlaces(folders, "data/hra.xml"),
              (std::vector<std::string>{"data/hra.xml", "/usr/share/games/vrdol/data/hra.xml"}));
    // Both roots now end in a slash, and the expected paths still have just one at the join,
    // because pathUnder adds a slash only where the root lacks it.
    folders.dataRoot = "/tmp/hry/";
    folders.installedDataRoot = "/usr/share/games/vrdol/";
    EXPECT_EQ(worldFilePlaces(folders, "data/data.xml"),
              (std::vector<std::string>{"/tmp/hry/data/data.xml",
                                        "/usr/share/games/vrdol/data/data.xml"}));
}

// Two folders standing for the current directory and the installed data folder, removed again
// when the test is done.
struct TwoRoots {
    // Only the installed side gets a data/ folder. "here" stays bare, so a case that wants a data/
    // there has to make it.
    TwoRoots() {
        base = harness::makeTempFolder("vrdol-lookup-");
        fs::create_directories(base / "here");
        fs::create_directories(base / "installed" / "data");
    }
    ~TwoRoots() {
        std::error_code ignored;
        // The error_code form reports a failed removal instead of throwing; an exception leaving a
        // destructor would end the whole test program.
        fs::remove_all(base, ignored);
    }
    // A copy would remove the same folder a second time, or while the other object still uses it.
    TwoRoots(const TwoRoots&) = delete;
    TwoRoots& operator=(const TwoRoots&) = delete;

    // A world whose only room, where the hero starts, is named `room`.
    void writeWorld(const fs::path& file, const std::string& room) const {
        fs::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the world is fully on
        // disk before the menu reads it. `room` goes in unescaped and must hold no XML special
        // characters.
        std::ofstream(file, std::ios::binary)
            << "<ROOM NAME=\"" << room << "\"/><HERO LIVE=\"5\" CURLIVE=\"5\" START=\"" << room
            << "\"/>";
    }

    fs::path base;
};

// The menu played with `lines` over the two roots: the starting room of the world it loaded,
// or "" when it loaded none, with the world released again.
std::string startingRoom(const TwoRoots& roots, std::vector<std::string> lines,
                         std::string& screen) {
    FakeConsole console(std::move(lines), {}, 0);
    Game game(console);
    showTitle(game);
    const WorldFolders folders{(roots.base / "here").string(), (roots.base / "installed").string()};
    std::string room;
    if (mainMenu(game, folders) == MenuOutcome::WORLD_LOADED && game.hero.room != nullptr) {
        // Copied into a string of its own, as the room does not survive the freeing of the world
        // below.
        room = game.hero.room->name;
    }
    // This runs whether or not a world was loaded. The transcript is taken afterwards, so it
    // includes anything written during the release.
    freeHeroItems(game.hero);
    freeWorld(console, game.roomList);
    screen = console.transcript;
    return room;
}

TEST(OpenWorldFile, APlayersOwnFileWinsAndOnlyNothingFallsThrough) {
    using Setup = void (*)(const TwoRoots&);
    const struct {
        const char* what;
        // A plain function pointer: the setups capture nothing and get the folders as their
        // argument.
        Setup setup;
        std::vector<std::string> lines;
        const char* room;  // "" for the load error
    } cases[] = {
        {"a new game from the current directory, though the installed world exists",
         [](const TwoRoots& r) {
             r.writeWorld(r.base / "here/data/data.xml", "Doma");
             r.writeWorld(r.base / "installed/data/data.xml", "Instalovany");
         },
         {"1", "Jan"},
         "Doma"},
        {"a new game from the installed folder when the current directory has no data/",
         [](const TwoRoots& r) { r.writeWorld(r.base / "installed/data/data.xml", "Instalovany"); },
         {"1", "Jan"},
         "Instalovany"},
        {"a data/ of the player's without the file is passed over",
         [](const TwoRoots& r) {
             // The data/ folder exists here but lacks data.xml. The choice is made for the file
             // asked for, not for the folder, so the installed world is still reached.
             r.writeWorld(r.base / "here/data/jina.xml", "Doma");
             r.writeWorld(r.base / "installed/data/data.xml", "Instalovany");
         },
         {"1", "Jan"},
         "Instalovany"},
        {"a file named data in the current directory is passed over",
         [](const TwoRoots& r) {
             // With "data" a regular file, here/data/data.xml cannot exist below it, and the
             // lookup must take that as nothing found.
             std::ofstream(r.base / "here/data") << "<ROOM NAME=\"Doma\"/>";
             r.writeWorld(r.base / "installed/data/data.xml", "Instalovany");
         },
         {"1", "Jan"},
         "Instalovany"},
        {"a link to nothing is nothing",
         [](const TwoRoots& r) {
             fs::create_directories(r.base / "here/data");
             // Where the system makes no links (Windows without the right to), the place
             // stays empty, which plays the same.
             std::error_code noLinks;
             // The target is never created. fs::status follows the link and reports not_found, so
             // the lookup goes on to the installed folder.
             fs::create_symlink(r.base / "missing.xml", r.base / "here/data/data.xml", noLinks);
             r.writeWorld(r.base / "installed/data/data.xml", "Instalovany");
         },
         {"1", "Jan"},
         "Instalovany"},
        {"a folder in the player's place is refused, not replaced by the installed world",
         [](const TwoRoots& r) {
             // A folder bearing the file's name is something found, so the lookup stops at it;
             // opening it then fails, and the installed world is not tried.
             fs::create_directories(r.base / "here/data/data.xml");
             r.writeWorld(r.base / "installed/data/data.xml", "Instalovany");
         },
         {"1", "Jan"},
         ""},
        {"a loaded game by name from the installed folder",
         [](const TwoRoots& r) {
             // The player's own data.xml has no say here: the menu asks for rozehrana.xml, which
             // only the installed folder holds.
             r.writeWorld(r.base / "here/data/data.xml", "Doma");
             r.writeWorld(r.base / "installed/data/rozehrana.xml", "Rozehrana");
         },
         {"2", "rozehrana"},
         "Rozehrana"},
        {"a loaded game by name from the current directory first",
         [](const TwoRoots& r) {
             r.writeWorld(r.base / "here/data/rozehrana.xml", "Moje");
             r.writeWorld(r.base / "installed/data/rozehrana.xml", "Rozehrana");
         },
         {"2", "rozehrana"},
         "Moje"},
        {"a name climbing out of data/ is refused in the installed folder too",
         [](const TwoRoots& r) { r.writeWorld(r.base / "installed/tajne.xml", "Tajne"); },
         {"2", "../tajne"},
         ""},
        {"no world in either place",
         [](const TwoRoots& r) { r.writeWorld(r.base / "installed/data/jina.xml", "Jina"); },
         {"1", "Jan"},
         ""},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so no file of one case can be found by the next.
        const TwoRoots roots;
        c.setup(roots);
        std::string screen;
        // The call also fills `screen`, so it has to come before the check of the error text.
        EXPECT_EQ(startingRoom(roots, c.lines, screen), c.room) << c.what;
        // Compares two truths, so it fails both when the error is missing and when it appears
        // beside a loaded world.
        EXPECT_EQ(screen.find("Chyba pri nac") != std::string::npos, std::string(c.room).empty())
            << c.what << ": the load error shows exactly when nothing loads";
    }
}

// An empty root adds nothing, not even a slash, so the path stays relative to the current
// directory.
TEST(DataPath, JoinsTheDataRootWithOneSlash) {
    WorldFolders folders;
    EXPECT_EQ(dataPath(folders, "data/data.xml"), "data/data.xml");
    folders.dataRoot = "/tmp/hry";
    EXPECT_EQ(dataPath(folders, "data/data.xml"), "/tmp/hry/data/data.xml");
    folders.dataRoot = "/tmp/hry/";
    EXPECT_EQ(dataPath(folders, "data/data.xml"), "/tmp/hry/data/data.xml");
}

}  // namespace
}  // namespace vrdol
