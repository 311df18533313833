// Hostile typing and hostile texts in whole runs: control bytes in the world's names and
// descriptions and in the player's lines, invalid UTF-8, lines of 10,000 characters, and the
// end of the input at prompts and key waits. Every run must end with exit code 0, release the
// whole world and put no control byte on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fake_console.h"
#include "shell/game_loop.h"
#include "temp_folder.h"
#include "test_records.h"

namespace vrdol {
namespace {

namespace fs = std::filesystem;

// A data root of its own holding data/data.xml, removed again when the test is done.
struct DataRoot {
    explicit DataRoot(const std::string& world) {
        path = harness::makeTempFolder("vrdol-test-");
        fs::create_directories(path / "data");
        std::ofstream(path / "data" / "data.xml", std::ios::binary) << world;
    }
    ~DataRoot() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;

    fs::path path;
};

// What a terminal would obey: a C0 control other than line feed and tab, DEL, or a C1 control
// (U+0080 to U+009F, which UTF-8 writes as 0xC2 0x80 to 0xC2 0x9F).
bool showsAControl(const std::string& screen) {
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const auto byte = static_cast<unsigned char>(screen[i]);
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
            return true;
        }
        if (byte == 0xC2 && i + 1 < screen.size() &&
            static_cast<unsigned char>(screen[i + 1]) < 0xA0) {
            return true;
        }
    }
    return false;
}

// The first fragment of `fragments` that does not follow the ones before it on `screen`, or
// the empty text when all of them stand there in order.
std::string missingFragment(const std::string& screen, const std::vector<std::string>& fragments) {
    std::size_t at = 0;
    for (const std::string& fragment : fragments) {
        at = screen.find(fragment, at);
        if (at == std::string::npos) {
            return fragment;
        }
        at += fragment.size();
    }
    return "";
}

std::size_t count(const std::string& screen, const std::string& what) {
    std::size_t found = 0;
    for (std::size_t at = screen.find(what); at != std::string::npos;
         at = screen.find(what, at + what.size())) {
        ++found;
    }
    return found;
}

const std::string kPlainWorld = "<ROOM NAME=\"sal\"/><HERO LIVE=\"10\" START=\"sal\"/>";

// Escape sequences, a bell, DEL, backspace and form feed in every text the game shows (a CR
// ends a line of the file, so the reader drops it).
const std::string kControlWorld =
    "<ROOM NAME=\"\x1b[2Jsal\x07\" DOORS=\"\x1b]0;x\x07 \x7fsklep\">"
    "<DESC TEXT=\"\r\x08tma\x1b[5m\"/>"
    "<ITEM NAME=\"\x1b[31mmec\" PUT=\"2\"><DESC TEXT=\"ostry\x1b[0m\x0c\"/></ITEM>"
    "<CREATURE NAME=\"krysa\x1b[1m\"><DESC TEXT=\"\x1b[Hpiskle\"/></CREATURE></ROOM>"
    "<ROOM NAME=\"\x7fsklep\"/><HERO LIVE=\"10\" START=\"\x1b[2Jsal\x07\"/>";

// A rat that attacks at once and kills the hero with its first blow.
const std::string kDeadlyWorld =
    "<ROOM NAME=\"sal\"><CREATURE NAME=\"krysa\" AGR=\"100\" ATTACK=\"100\" STR=\"100\" "
    "LIVE=\"10\"/></ROOM><HERO LIVE=\"1\" START=\"sal\"/>";

TEST(HostileRun, EndsCleanlyAndShowsNoControlByte) {
    const std::string longLine(10000, 'J');
    const struct {
        const char* what;
        std::string world;
        std::vector<std::string> lines;
        std::vector<unsigned> draws;
        int keys;
        std::vector<std::string> shown;  // fragments of the screen, in this order
        std::size_t endsOfInput;         // reads that met the end of the input
    } cases[] = {
        {"control bytes in every name and description are shown as glyphs",
         kControlWorld,
         {"1", "\x1b[31mJan\x07", "e \x1b[31mmec", "seber \x1b[31mmec", "prava \x1b[31mmec", "c",
          "jdi \x7fsklep", "konec"},
         {},
         0,
         {"Jmeno tveho hrdiny? {7}←[31mJan•\n", "Jsi v mistnosti {14}←[2Jsal•\n",
          "{14}←]0;x• ⌂sklep \n", "Popis mistnosti: {14}◘tma←[5m\n", "{14}←[31mmec\n",
          "Jmeno: {14}krysa←[1m\n", "Popis: {14}←[Hpiskle\n", "jmeno predmetu: {14}←[31mmec\n",
          "popis: {14}ostry←[0m♀\n", "Jmeno:      {14}←[31mJan•\n", "Jsi v mistnosti {14}⌂sklep\n",
          "Dekuji za hrani hry"},
         0},
        {"typed lines of 10,000 characters are cut to 255",
         kPlainWorld,
         {"1", longLine, "c", "jdi " + longLine, longLine, "konec"},
         {},
         0,
         {"Jmeno:      {14}" + std::string(255, 'J') + "\n", "Dvere v teto mistnosti nejsou",
          "Tento prikaz neznam", "Dekuji za hrani hry"},
         0},
        {"typed control bytes and invalid UTF-8 are refused and echoed as glyphs",
         kPlainWorld,
         {"1", "Jan", "\x1b[2J", "\xff\xfe\xc0\x80", "jdi \x1b[A", std::string("\0x", 2), "\x1b",
          "konec"},
         {},
         0,
         {"{7}←[2J\n", "Tento prikaz neznam", "{7}\xC2\xA0■└Ç\n", "Tento prikaz neznam",
          "{7}jdi ←[A\n", "Dvere v teto mistnosti nejsou", "{7} x\n", "Tento prikaz neznam",
          "{7}←\n", "Tento prikaz neznam", "Dekuji za hrani hry"},
         0},
        {"the end of the input at the saved game's name, then at the menu",
         kPlainWorld,
         {"2"},
         {},
         0,
         {"Zadej jmeno souboru: {EOF}", "{4}Chyba pri nacítání dat\n", "Tvoje volba: {EOF}"},
         2},
        {"the end of the input at the help screen's key wait",
         kPlainWorld,
         {"3"},
         {},
         0,
         {"{KEY}", "Tvoje volba: {EOF}"},
         1},
        {"the end of the input at the attack's key wait and at the last key wait",
         kDeadlyWorld,
         {"1", "Jan"},
         {0, 0, 0, 50, 0},
         0,
         {"Utoci na tebe {14}krysa\n", "{KEY}", "Jan zranen (-150)", "Jsi mrtvy, hra konci",
          "Odstranuji herni data.ok{KEY}"},
         0},
    };
    for (const auto& c : cases) {
        const DataRoot root(c.world);
        FakeConsole console(c.lines, c.draws, c.keys);
        Game game(console);
        WorldFolders folders;
        folders.dataRoot = root.path.string();
        EXPECT_EQ(runProgram(game, folders), 0) << c.what;
        EXPECT_EQ(countRecords(game.roomList, game.hero), RecordCounts{}) << c.what;
        EXPECT_EQ(missingFragment(console.transcript, c.shown), "") << c.what;
        EXPECT_EQ(count(console.transcript, "{EOF}"), c.endsOfInput) << c.what;
        EXPECT_TRUE(console.lines.empty()) << c.what << ": every typed line is read";
        EXPECT_FALSE(showsAControl(console.transcript)) << c.what;
    }
}

}  // namespace
}  // namespace vrdol
