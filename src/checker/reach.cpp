// Which rooms the player can reach from the start through doors, and which of them a door
// leads into.
#include "checker/reach.h"

#include <string>

#include "world/prefetch.h"

namespace vrdol {

RoomSet reachFrom(const Room& start, std::size_t rooms) {
    RoomSet reach(rooms);
    // Breadth first, in the order the rooms are found: each room is asked for from the memory
    // when it is found, its doors a few rooms before they are read, and the marks of the rooms
    // they lead to a few rooms before those are marked, so the walk seldom waits for a room or
    // a mark far away in a large world.
    constexpr std::size_t kRoomAhead = 16;
    constexpr std::size_t kDoorsAhead = 8;
    constexpr std::size_t kMarksAhead = 4;
    std::vector<const Room*> found;
    found.reserve(rooms);  // at most every room, in one allocation
    found.push_back(&start);
    reach.mark(&start, ROOM_REACHED);
    for (std::size_t next = 0; next < found.size(); ++next) {
        if (next + kRoomAhead < found.size()) {
            prefetchWhole(found[next + kRoomAhead]);
        }
        if (next + kDoorsAhead < found.size()) {
            for (const Door& door : found[next + kDoorsAhead]->doors) {
                prefetch(&door);
            }
        }
        if (next + kMarksAhead < found.size()) {
            for (const Door& door : found[next + kMarksAhead]->doors) {
                reach.prefetch(door.target);
            }
        }
        for (const Door& door : found[next]->doors) {
            if (door.target == nullptr) {
                continue;
            }
            const std::uint8_t before =
                reach.mark(door.target, ROOM_ENTERED_BY_DOOR | ROOM_REACHED);
            if ((before & ROOM_REACHED) == 0) {
                found.push_back(door.target);
            }
        }
    }
    return reach;
}

// One pass over the set, each place asked for some rooms ahead, instead of a lookup far away in
// memory for every question about a room.
std::vector<std::uint8_t> marksInOrder(const RoomSet& reach,
                                       const std::vector<const Room*>& rooms) {
    constexpr std::size_t kAhead = 16;
    std::vector<std::uint8_t> marks(rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i + kAhead < rooms.size()) {
            reach.prefetch(rooms[i + kAhead]);
        }
        marks[i] = reach.marks(rooms[i]);
    }
    return marks;
}

void checkReached(const CheckedWorld& world, const Room& room, std::uint8_t marks,
                  std::vector<Finding>& findings) {
    if ((marks & ROOM_REACHED) == 0) {
        addFinding(findings, positionOf(world, &room), SEVERITY_WARNING,
                   "do mistnosti " + inQuotes(room.name) + " se hrac od startu nedostane");
    }
}

RoomSet reachableRooms(const CheckedWorld& world) {
    const Room* start = world.hero.room;
    return start == nullptr ? RoomSet{} : reachFrom(*start, 0);
}

}  // namespace vrdol
