// Hostile world files: whatever the bytes, the loader takes a whole world or refuses it, the
// teardown releases every record, nothing recurses as deep as the file nests, and the screen
// shows no control byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "fake_console.h"
#include "shell/load_screen.h"
#include "test_records.h"
#include "world/teardown.h"

namespace vrdol {
namespace {

// What a terminal would obey: a C0 control other than line feed and tab, or DEL.
bool showsAControl(const std::string& screen) {
    for (const char c : screen) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

// `size` bytes from a fixed linear congruential sequence: the same garbage on every run.
std::string garbage(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

std::string everyByteButTagStart() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '<' && byte != 26) {  // 26 would end the file
            bytes += static_cast<char>(byte);
        }
    }
    return bytes;
}

const std::string kStart = "<ROOM NAME=\"a\"/><HERO START=\"a\"/>";

TEST(LoadHostileWorld, TakesAWholeWorldOrRefusesOneAndReleasesEverything) {
    const struct {
        const char* what;
        std::string world;
        int loaded;                           // 1 taken, 0 refused, -1 either
        std::size_t rooms, creatures, items;  // alive after a taken load
    } cases[] = {
        {"only a byte order mark", "\xEF\xBB\xBF", 0, 0, 0, 0},
        {"a byte order mark before a world", "\xEF\xBB\xBF" + kStart, 1, 1, 0, 0},
        {"binary garbage", garbage(64 * 1024, 1), -1, 0, 0, 0},
        {"binary garbage full of tag starts", repeated("<A" + garbage(61, 2) + ">", 1000), -1, 0, 0,
         0},
        {"every byte value between the tags",
         everyByteButTagStart() + "<ROOM NAME=\"a\">" + everyByteButTagStart() +
             "<ITEM NAME=\"x\"/></ROOM>" + everyByteButTagStart() + "<HERO START=\"a\"/>",
         1, 1, 0, 1},
        {"100000 nested ITEMs in a room",
         "<ROOM NAME=\"a\">" + repeated("<ITEM NAME=\"i\">", 100000) + "<HERO START=\"a\"/>", 1, 1,
         0, 1},
        {"100000 nested CREATUREs in a room",
         "<ROOM NAME=\"a\">" + repeated("<CREATURE NAME=\"k\"><ITEM NAME=\"l\"/>", 100000) +
             "<HERO START=\"a\"/>",
         1, 1, 1, 1},
        {"100000 nested HEROs each carrying an item",
         "<ROOM NAME=\"a\"/>" + repeated("<HERO START=\"a\"><ITEM NAME=\"x\">", 100000), 1, 1, 0,
         1},
        {"a closing tag for every opening one, and a thousand more before and after",
         repeated("</ROOM>", 1000) + "<ROOM NAME=\"a\"><CREATURE NAME=\"k\"><ITEM NAME=\"l\">" +
             "</ITEM></CREATURE></ROOM>" + repeated("</ITEM></X></>", 1000) +
             "<HERO START=\"a\"></HERO>" + repeated("</HERO>", 1000) + "<ITEM NAME=\"w\"/>",
         1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        FakeConsole console;
        Game game(console);
        std::istringstream input(c.world);
        DataFile file;
        openDataStream(file, input);
        const bool loaded = loadWorldOnScreen(game, file);
        if (c.loaded >= 0) {
            EXPECT_EQ(loaded, c.loaded == 1) << c.what;
        }
        if (loaded) {
            EXPECT_NE(game.hero.room, nullptr) << c.what;
        }
        if (c.loaded == 1) {
            EXPECT_EQ(countRecords(game.roomList, game.hero),
                      (RecordCounts{static_cast<long>(c.rooms), static_cast<long>(c.creatures),
                                    static_cast<long>(c.items)}))
                << c.what;
        }
        freeHeroItems(game.hero);
        freeWorld(console, game.roomList);
        EXPECT_EQ(countRecords(game.roomList, game.hero), RecordCounts{}) << c.what;
        EXPECT_FALSE(showsAControl(console.transcript)) << c.what;
    }
}

}  // namespace
}  // namespace vrdol
