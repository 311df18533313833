// Where the doors lead: door names that find no room, and rooms whose name another room takes.
#include "checker/door_checks.h"

#include <algorithm>
#include <array>

#include "checker/names.h"
#include "world/prefetch.h"
#include "world/room_index.h"

namespace vrdol {

std::string roomSuggestion(RoomNames& known, std::string_view name) {
    auto asked = known.asked.find(std::string(name));
    if (asked == known.asked.end()) {
        if (known.names.empty()) {
            for (const Room* room : known.rooms) {
                known.names.push_back(room->name);
            }
        }
        asked = known.asked.emplace(name, nearestName(name, known.names, known.budget)).first;
    }
    return asked->second ? " (asi melo byt " + inQuotes(*asked->second) + ")" : std::string();
}

void checkRoomDoors(const CheckedWorld& world, const Room& room, RoomNames& known,
                    std::vector<Finding>& findings) {
    for (const Door& door : room.doors) {
        if (door.target == nullptr || doorFindsRoom(door, world.roomIndex)) {
            continue;
        }
        const std::string what =
            door.name.empty()
                ? std::string(
                      "dvere s prazdnym jmenem (DOORS je prazdne, nebo zacina ci konci "
                      "mezerou)")
                : "dvere " + inQuotes(door.name) + " vedou do mistnosti, ktera neexistuje";
        const RoomPlace* place = world.rooms.find(&room);
        addFinding(findings,
                   place == nullptr ? TextPosition{} : positionAt(world.file, place->doors),
                   SEVERITY_ERROR,
                   what + "; hra je povede do prvni mistnosti souboru " +
                       inQuotes(door.target->name) + roomSuggestion(known, door.name));
    }
}

// The index gives for a name the room that stands last in the file. The rooms, their names and
// the index's slots and names are far beyond the cache in a large world, so each is asked for
// some rooms ahead of its lookup.
void checkDuplicateNames(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                         std::vector<Finding>& findings) {
    constexpr std::size_t kRoomAhead = 32;
    constexpr std::size_t kSlotAhead = 16;
    constexpr std::size_t kNameAhead = 8;
    const RoomIndex& index = world.roomIndex;
    const std::size_t count = rooms.size();
    // The index files every room, and a room of a name already filed takes that name's place:
    // as many places as rooms means that no two rooms share a name, the common case.
    if (index.used == count) {
        return;
    }
    // The hashes of the names of the next kSlotAhead rooms, by their place modulo kSlotAhead.
    std::array<std::size_t, kSlotAhead> hashes{};
    const auto hashAhead = [&](std::size_t i) {
        hashes[i % kSlotAhead] = roomNameHash(rooms[i]->name);
        prefetchLookup(index, hashes[i % kSlotAhead], LookupStep::SLOT);
    };
    for (std::size_t i = 0; i < std::min(count, kSlotAhead); ++i) {
        hashAhead(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kRoomAhead < count) {
            prefetch(rooms[i + kRoomAhead]);  // its name's view is on the record's first line
        }
        if (i + kSlotAhead + kNameAhead < count) {
            prefetch(rooms[i + kSlotAhead + kNameAhead]->name.data());
        }
        if (i + kNameAhead < count) {
            prefetchLookup(index, hashes[(i + kNameAhead) % kSlotAhead], LookupStep::NAME);
        }
        const Room* room = rooms[i];
        const Room* last = findIndexedRoom(index, room->name, hashes[i % kSlotAhead]);
        if (i + kSlotAhead < count) {
            hashAhead(i + kSlotAhead);
        }
        if (last == room) {
            continue;
        }
        addFinding(findings, positionOf(world, room), SEVERITY_WARNING,
                   "mistnost " + inQuotes(room->name) + " ma stejne jmeno jako mistnost na " +
                       "radku " + lineOf(positionOf(world, last)) +
                       "; dvere vedou jen do te pozdejsi");
    }
}

}  // namespace vrdol
