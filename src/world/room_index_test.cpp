// The room index filled in batches, as the loader fills it: its answers are the list walk's.
#include "world/room_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ascii_case.h"
#include "test_records.h"
#include "world/lists.h"

namespace vrdol {
namespace {

// The name findIndexedRoom's room has, "-" for none, and the room's place in the file.
std::string answer(const Room* room, const RoomList& rooms) {
    if (room == nullptr) {
        return "-";
    }
    std::size_t fromHead = 0;
    for (const Room& r : rooms) {
        if (&r == room) {
            break;
        }
        ++fromHead;
    }
    const auto count = static_cast<std::size_t>(std::distance(rooms.begin(), rooms.end()));
    return std::string(room->name) + "#" + std::to_string(count - fromHead);
}

// Each step either pushes a room of that name, or, written "?name", looks the name up the way
// a HERO tag does: the rooms queued so far are indexed first. After the last step every room
// name and every name looked up is asked once more of the whole index.
TEST(RoomIndex, BatchesAnswerAsTheListWalkDoes) {
    const std::string longName(255, 'x');
    const std::string longUpper(255, 'X');
    const std::vector<std::vector<std::string>> cases = {
        {"?Sal", "Sal", "?sal"},
        {"Sal", "?SAL", "sal", "?Sal", "SAL", "?sAl", "Vez"},
        {"Brana", "sal", "SAL", "Sal", "?SAL", "?nic"},
        {"Brana", "?Brana", "Sal", "?", "", "?"},
        {"@a", "?`A", "`a", "?`A", "?@A", "[", "?{"},
        {"\xe9t\xc9", "?\xe9T\xc9", "\xc9t\xe9", "?\xe9t\xc9"},
        {longName, "?" + longUpper, "x", longUpper, "?" + longName, "?" + longName + "x"},
        {"a b", "?A B", "a  b", "?a b"},
    };
    for (const auto& steps : cases) {
        RoomList rooms;
        RoomIndex index;
        std::vector<std::string> asked;
        std::string trace;
        for (const std::string& step : steps) {
            trace += "[" + step.substr(0, 12) + "]";
            if (step.empty() || step[0] != '?') {
                Room& room = pushRoom(Room{}, rooms);
                room.name = keepText(step);
                queuePushedRoom(index, room);
                asked.push_back(step);
                continue;
            }
            const std::string name = step.substr(1);
            indexQueuedRooms(index);
            EXPECT_EQ(answer(findIndexedRoom(index, name), rooms),
                      answer(findRoomByName(name, rooms), rooms))
                << trace;
            asked.push_back(name);
        }
        indexQueuedRooms(index);
        for (const std::string& name : asked) {
            EXPECT_EQ(answer(findIndexedRoom(index, name), rooms),
                      answer(findRoomByName(name, rooms), rooms))
                << trace << " then " << name.substr(0, 12);
        }
    }
}

// One batch that outgrows the slots many times over, after a first small one: the slots grow
// in one step and keep the rooms indexed before.
TEST(RoomIndex, ALargeBatchAfterASmallOne) {
    RoomList rooms;
    RoomIndex index;
    for (int i = 0; i < 3; ++i) {
        Room& room = pushRoom(Room{}, rooms);
        room.name = keepText("room" + std::to_string(i));
        queuePushedRoom(index, room);
    }
    indexQueuedRooms(index);
    for (int i = 0; i < 5000; ++i) {
        Room& room = pushRoom(Room{}, rooms);
        room.name = keepText((i % 3 == 0 ? "ROOM" : "Room") + std::to_string(i % 2000));
        queuePushedRoom(index, room);
    }
    indexQueuedRooms(index);
    EXPECT_TRUE(index.queued.empty());
    for (int i = 0; i < 2100; i += 7) {
        const std::string name = "rOoM" + std::to_string(i);
        ASSERT_EQ(findIndexedRoom(index, name), findRoomByName(name, rooms)) << name;
    }
}

// Every byte, in names shorter than a word, of one word, of overlapping words, the longest a
// slot holds and one byte longer, asked for as it is and in either letter case: the answers are
// the list walk's, so a byte without case (the case bit of '@' against '`', of 0xC1 against
// 0xE1) is never folded.
TEST(RoomIndex, EveryByteFoldsOnlyAsALetter) {
    for (const std::size_t size : {2u, 3u, 5u, 8u, 11u, 19u, 20u}) {
        RoomList rooms;
        RoomIndex index;
        const auto nameWith = [size](int byte, char (*fold)(char)) {
            std::string name(size, 'q');
            name[size - 2] = fold(static_cast<char>(byte));
            return name;
        };
        const auto same = [](char c) { return c; };
        for (int byte = 0; byte < 256; ++byte) {
            Room& room = pushRoom(Room{}, rooms);
            room.name = keepText(nameWith(byte, same));
            queuePushedRoom(index, room);
        }
        indexQueuedRooms(index);
        for (int byte = 0; byte < 256; ++byte) {
            for (const auto fold : {+same, &upcaseChar, &downcaseChar}) {
                const std::string probe = nameWith(byte, fold);
                ASSERT_EQ(findIndexedRoom(index, probe), findRoomByName(probe, rooms))
                    << size << " bytes, byte " << byte;
            }
        }
    }
}

// Names that differ only in the case bit of a byte without case hash apart, so that a world of
// such names ("[{[{...", "{[{[...") spreads over the slots instead of filling one long run.
TEST(RoomIndex, OnlyMatchingNamesHashAlike) {
    const std::pair<char, char> pairs[] = {
        {'@', '`'}, {'[', '{'}, {'_', '\x7f'}, {'0', '\x10'}, {'\xc1', '\xe1'}};
    for (const std::size_t size : {1u, 5u, 8u, 13u, 20u}) {
        for (const auto& [a, b] : pairs) {
            std::string name(size, 'k');
            name[size / 2] = a;
            std::string other = name;
            other[size / 2] = b;
            EXPECT_NE(roomNameHash(name), roomNameHash(other)) << size << " bytes, " << a;
            EXPECT_EQ(roomNameHash(name),
                      roomNameHash(std::string(size, 'K').replace(size / 2, 1, 1, a)));
        }
    }
}

}  // namespace
}  // namespace vrdol
