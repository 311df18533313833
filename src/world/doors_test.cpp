// Door names from a DOORS value, and the rooms they lead to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ascii_case.h"
#include "test_records.h"
#include "world/doors.h"
#include "world/lists.h"

namespace vrdol {
namespace {

using Names = std::vector<std::string>;

Names doorNames(const Room& room) {
    Names names;
    for (const Door& door : room.doors) {
        names.emplace_back(door.name);
    }
    return names;
}

TEST(ParseDoors, SplitsAtRunsOfSpacesOnly) {
    const struct {
        std::string value;
        Names doors;
    } cases[] = {
        {"b c", {"b", "c"}},
        {"Kuchyne  Sklep", {"Kuchyne", "Sklep"}},
        {"", {""}},
        {" a b", {"", "a", "b"}},
        {"a ", {"a", ""}},
        {"   ", {"", ""}},
        {"a\tb", {"a\tb"}},
        {"SaL sklep", {"SaL", "sklep"}},
        {"a b c d e f g h i j k l m n o",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}},
        {"a b c d e f g h i j k l m n o p q",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}},
        {"a b c d e f g h i j k l m n o ",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}},
    };
    for (const auto& c : cases) {
        Room room;
        parseDoors(c.value, room);
        EXPECT_EQ(doorNames(room), c.doors) << "DOORS=\"" << c.value << "\"";
        for (const Door& door : room.doors) {
            EXPECT_EQ(door.target, nullptr);
        }
    }
}

// Names of every length from none to well past two machine words, at every place a name can
// stand in a value and after runs of spaces of every length: each door holds its name and the
// words a room of that name is filed by, however the value was split.
TEST(ParseDoors, EveryNameIsSplitAndFoldedAsARoomNameIs) {
    const std::string bytes = "aZ_\xe9{`@q0Kz[\x7f~Mm";
    for (std::size_t size = 1; size <= 40; ++size) {
        std::string name;
        for (std::size_t i = 0; i < size; ++i) {
            name += bytes[(i * 7 + size) % bytes.size()];
        }
        for (const std::size_t before : {0u, 1u, 5u, 15u, 16u, 17u, 31u}) {
            for (const std::size_t spaces : {1u, 2u, 14u, 16u, 17u}) {
                const std::string value = std::string(before, 'w') + std::string(spaces, ' ') +
                                          name + std::string(spaces, ' ') + name;
                Room room;
                parseDoors(value, room);
                const Names expected = before == 0 ? Names{"", name, name}
                                                   : Names{std::string(before, 'w'), name, name};
                ASSERT_EQ(doorNames(room), expected) << size << " " << before << " " << spaces;
                for (const Door& door : room.doors) {
                    const NameWords words = door.name.size() <= kWordedNameBytes
                                                ? foldedWords(door.name)
                                                : NameWords{0, 0};
                    ASSERT_EQ(door.folded, words) << size << " " << before << " " << spaces;
                }
            }
        }
    }
}

TEST(ParseDoors, ALaterValueReplacesTheDoors) {
    Room room;
    parseDoors("a b c", room);
    parseDoors("d", room);
    EXPECT_EQ(doorNames(room), Names{"d"});
}

// Rooms pushed in file order, each with the given DOORS value.
RoomList roomsInFileOrder(const std::vector<std::pair<std::string, std::string>>& rooms) {
    RoomList list;
    for (const auto& [name, doors] : rooms) {
        Room& room = pushRoom(Room{}, list);
        room.name = keepText(name);
        parseDoors(keepText(doors), room);
    }
    return list;
}

TEST(ResolveDoors, LeadsToTheNamedRoomElseToTheFirstRoomOfTheFile) {
    RoomList rooms = roomsInFileOrder(
        {{"Brana", "sal Sklep"}, {"Sal", "BRANA Pud  x"}, {"sal", ""}, {"Vez", " sal"}});
    resolveDoors(rooms);
    const auto targetNames = [&](const std::string& roomName) {
        Names names;
        for (const Room& room : rooms) {
            if (room.name == roomName) {
                for (const Door& door : room.doors) {
                    names.push_back(std::string(door.target->name) + "@" +
                                    std::to_string(door.target->doors.size()));
                }
            }
        }
        return names;
    };
    // "sal" names two rooms: the later one in the file (one door) wins; "Sklep", "Pud", "x" and
    // the empty name match nothing and lead to Brana, the first room of the file.
    EXPECT_EQ(targetNames("Brana"), (Names{"sal@1", "Brana@2"}));
    EXPECT_EQ(targetNames("Sal"), (Names{"Brana@2", "Brana@2", "Brana@2"}));
    EXPECT_EQ(targetNames("sal"), (Names{"Brana@2"}));
    EXPECT_EQ(targetNames("Vez"), (Names{"Brana@2", "sal@1"}));
}

TEST(ResolveDoors, AnEmptyDoorNameFindsAnEmptyNamedRoom) {
    RoomList rooms = roomsInFileOrder({{"Brana", ""}, {"", "x"}, {"Sal", " "}});
    resolveDoors(rooms);
    for (const Room& room : rooms) {
        for (const Door& door : room.doors) {
            EXPECT_EQ(door.target->name, door.name.empty() ? "" : "Brana") << room.name;
        }
    }
}

// Many rooms, namesakes in other letter cases and names that are missing: the index gives
// every door exactly what the walk along the list gives.
TEST(ResolveDoors, AgreesWithTheLinearLookupOnALargeWorld) {
    RoomList rooms;
    RoomIndex growing;
    for (int i = 0; i < 1200; ++i) {
        Room& room = pushRoom(Room{}, rooms);
        room.name = keepText((i % 7 == 0 ? "ROOM" : "room") + std::to_string(i % 500));
        std::string doors;
        for (int d = 1; d <= 5; ++d) {
            doors += "Room" + std::to_string((i * 31 + d * 977) % 650) + " ";
        }
        parseDoors(keepText(doors), room);
        indexPushedRoom(growing, room);
        if (i % 100 == 0) {  // the index kept while loading agrees at every stage too
            const std::string probe = "rOOm" + std::to_string(i % 550);
            ASSERT_EQ(findIndexedRoom(growing, probe), findRoomByName(probe, rooms)) << i;
        }
    }
    resolveDoors(rooms);
    std::size_t doors = 0;
    for (Room& room : rooms) {
        for (const Door& door : room.doors) {
            ASSERT_EQ(door.target, findRoomByName(door.name, rooms)) << door.name;
            ++doors;
        }
    }
    EXPECT_EQ(doors, 1200u * 6);
    const RoomIndex whole = indexRooms(rooms);
    for (const char* name : {"ROOM0", "room499", "room500", ""}) {
        EXPECT_EQ(findIndexedRoom(whole, name), findRoomByName(name, rooms)) << name;
        EXPECT_EQ(findIndexedRoom(growing, name), findRoomByName(name, rooms)) << name;
    }
}

// Names around the sixteen bytes a door keeps as words, in other letter cases and differing only
// in the case bit of a byte without case: every door leads where the walk along the list says.
TEST(ResolveDoors, NamesLongerThanTheirWordsAreMatchedByTheirBytes) {
    const std::string names[] = {"Velka_sin_Krale", "Velka_sin_Krale_", "Velka_sin_Krale_2",
                                 std::string(40, 'q') + "Konec"};
    std::string doors;
    for (const std::string& name : names) {
        std::string upper = name;
        for (char& c : upper) {
            c = upcaseChar(c);
        }
        std::string other = name;
        other[name.size() - 2] ^= 0x20;  // '_' against DEL, a letter against its other case
        doors += name + " " + upper + " " + other + " ";
    }
    RoomList rooms = roomsInFileOrder({{"Brana", doors}});
    for (const std::string& name : names) {
        Room& room = pushRoom(Room{}, rooms);
        room.name = keepText(name);
    }
    resolveDoors(rooms);
    std::size_t checked = 0;
    for (const Room& room : rooms) {
        for (const Door& door : room.doors) {
            EXPECT_EQ(door.target, findRoomByName(door.name, rooms)) << door.name;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 13u);
}

TEST(ResolveDoors, NoRoomsNoIndex) {
    RoomList rooms;
    resolveDoors(rooms);
    EXPECT_EQ(findIndexedRoom(indexRooms(rooms), "x"), nullptr);
    EXPECT_EQ(findIndexedRoom(RoomIndex{}, ""), nullptr);
}

}  // namespace
}  // namespace vrdol
