// What the loader hands out besides the world: the index its doors found their rooms by.
#include <gtest/gtest.h>

#include <string_view>

#include "world/loader.h"

namespace vrdol {
namespace {

struct Loaded {
    WorldArena arena;
    RoomList rooms;
    Hero hero;
    RoomIndex index;
    LoadResult result;

    explicit Loaded(std::string_view bytes, bool keepRefusedWorld = false) {
        DataFile file;
        openDataBytes(file, bytes);
        LoadOptions options;
        options.keepRefusedWorld = keepRefusedWorld;
        options.roomIndex = &index;
        result = loadWorld(file, arena, rooms, hero, options);
    }
};

// The first room of the file: the last of the list, which puts each room at its front.
const Room* firstOfFile(const RoomList& rooms) {
    const Room* first = nullptr;
    for (const Room& room : rooms) {
        first = &room;
    }
    return first;
}

constexpr std::string_view kRefused =
    "<ROOM NAME=\"Sal\" DOORS=\"sklep Pud\"/>\n"
    "<ROOM NAME=\"Sklep\"/>\n"
    "<ROOM NAME=\"SKLEP\" DOORS=\"Sal\"/>\n";

TEST(LoaderRoomIndex, IsTheOneTheDoorsFoundTheirRoomsBy) {
    const std::string world = std::string(kRefused) + "<HERO START=\"Sal\"/>\n";
    for (const bool keep : {false, true}) {
        const Loaded loaded(world, keep);
        ASSERT_TRUE(loaded.result.hasStart);
        const Room* sal = firstOfFile(loaded.rooms);
        EXPECT_EQ(loaded.index.fallback, sal);
        EXPECT_EQ(findIndexedRoom(loaded.index, "sal"), sal);
        // The later of two rooms of one name, and the first room for a name no room has.
        EXPECT_EQ(findIndexedRoom(loaded.index, "Sklep"), &loaded.rooms.front());
        EXPECT_EQ(findIndexedRoom(loaded.index, "Pud"), sal);
        for (const Door& door : sal->doors) {
            EXPECT_EQ(door.target, findIndexedRoom(loaded.index, door.name)) << door.name;
        }
    }
}

TEST(LoaderRoomIndex, IsEmptyWhenARefusedWorldIsReleased) {
    const Loaded released(kRefused);
    EXPECT_FALSE(released.result.hasStart);
    EXPECT_TRUE(released.rooms.empty());
    EXPECT_EQ(findIndexedRoom(released.index, "Sal"), nullptr);
    EXPECT_EQ(released.index.fallback, nullptr);

    const Loaded kept(kRefused, true);
    ASSERT_EQ(kept.index.used, 2u);
    EXPECT_EQ(findIndexedRoom(kept.index, "sal"), firstOfFile(kept.rooms));
}

}  // namespace
}  // namespace vrdol
