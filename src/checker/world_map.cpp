// The world as a Graphviz DOT graph, for an author to see its rooms and doors at a glance.
#include "checker/world_map.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "checker/names.h"
#include "checker/reach.h"
#include "platform/encoding.h"

namespace vrdol {

namespace {

// A world text inside a DOT string: the game's bytes as UTF-8, quotes and backslashes escaped,
// a line feed as DOT's line break.
std::string dotText(std::string_view text) {
    std::string out;
    for (const char c : encodeForTerminal(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string shownName(std::string_view name) {
    return name.empty() ? "(bez jmena)" : dotText(name);
}

template <class List>
std::vector<const typename List::value_type*> inFileOrder(const List& list) {
    std::vector<const typename List::value_type*> records;
    for (const auto& record : list) {
        records.push_back(&record);
    }
    std::reverse(records.begin(), records.end());
    return records;
}

std::string itemNames(const ItemList& items) {
    std::string names;
    for (const Item* item : inFileOrder(items)) {
        if (!names.empty()) {
            names += ", ";
        }
        names += shownName(item->name);
        if (item->isEnd) {
            names += " [cil]";
        }
    }
    return names;
}

// How a room is drawn: what marks its label and which attributes its node gets.
struct RoomMarks {
    bool start = false;
    bool unreachable = false;
};

std::string roomLabel(const Room& room, RoomMarks marks) {
    std::string label = shownName(room.name);
    if (marks.start) {
        label += "\\n[start]";
    }
    if (room.isEnd) {
        label += "\\n[cil]";
    }
    if (marks.unreachable) {
        label += "\\n[nedosazitelna]";
    }
    for (const Creature* creature : inFileOrder(room.creatures)) {
        label += "\\npotvora: " + shownName(creature->name);
        if (creature->isEnd) {
            label += " [cil]";
        }
        if (!creature->loot.empty()) {
            label += " (nese: " + itemNames(creature->loot) + ")";
        }
    }
    if (!room.items.empty()) {
        label += "\\npredmety: " + itemNames(room.items);
    }
    return label;
}

std::string roomNode(const std::string& id, const Room& room, RoomMarks marks) {
    std::string node = "  " + id + " [label=\"" + roomLabel(room, marks) + "\"";
    if (marks.start) {
        node += ", penwidth=3";
    }
    if (room.isEnd) {
        node += ", peripheries=2, color=darkgreen";
    }
    if (marks.unreachable) {
        node += room.isEnd ? ", style=dashed" : ", style=dashed, color=gray50, fontcolor=gray50";
    }
    return node + "];\n";
}

using RoomPair = std::pair<const Room*, const Room*>;

struct PairHash {
    std::size_t operator()(const RoomPair& pair) const {
        return std::hash<const Room*>()(pair.first) * 31 + std::hash<const Room*>()(pair.second);
    }
};

// The doors as edges. Two doors that lead both ways between two rooms are one edge with two
// arrow heads; a door whose name matches no room is drawn, red and dashed, to the room the
// game really takes the hero to (the first room of the file).
std::string doorEdges(const std::vector<const Room*>& rooms, const RoomIndex& index,
                      const std::unordered_map<const Room*, std::string>& ids) {
    std::unordered_map<RoomPair, int, PairHash> undrawn;
    for (const Room* room : rooms) {
        for (const Door& door : room->doors) {
            if (doorFindsRoom(door, index)) {
                ++undrawn[{room, door.target}];
            }
        }
    }
    std::string edges;
    for (const Room* room : rooms) {
        const std::string& from = ids.at(room);
        for (const Door& door : room->doors) {
            if (door.target == nullptr) {
                continue;
            }
            const std::string& to = ids.at(door.target);
            if (!doorFindsRoom(door, index)) {
                edges += "  " + from + " -> " + to + " [label=\"" + shownName(door.name) +
                         " (neexistuje)\", color=red, fontcolor=red, style=dashed];\n";
                continue;
            }
            int& here = undrawn[{room, door.target}];
            if (here == 0) {
                continue;  // drawn already, as the other half of a pair
            }
            --here;
            int& back = undrawn[{door.target, room}];
            if (door.target != room && back > 0) {
                --back;
                edges += "  " + from + " -> " + to + " [dir=both];\n";
            } else {
                edges += "  " + from + " -> " + to + ";\n";
            }
        }
    }
    return edges;
}

}  // namespace

std::string worldMap(const CheckedWorld& world) {
    const std::vector<const Room*> rooms = roomsInFileOrder(world);
    const RoomSet reachable = reachableRooms(world);
    const Room* start = world.hero.room;
    std::unordered_map<const Room*, std::string> ids;
    std::string dot = "digraph vrdol {\n  node [shape=box];\n";
    for (const Room* room : rooms) {
        std::string id = "r";
        id += std::to_string(ids.size() + 1);
        RoomMarks marks;
        marks.start = room == start;
        // Without a start the game refuses the world, and nothing is reachable or not.
        marks.unreachable = start != nullptr && !reachable.has(room, ROOM_REACHED);
        dot += roomNode(id, *room, marks);
        ids[room] = std::move(id);
    }
    return dot + doorEdges(rooms, world.roomIndex, ids) + "}\n";
}

}  // namespace vrdol
