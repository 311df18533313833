// The world as a Graphviz DOT graph, for an author to see its rooms and doors at a glance.
#include <algorithm>
#include <unordered_map>

#include "checker/checks.h"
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

template <class Record>
std::vector<const Record*> inFileOrder(const std::forward_list<Record>& list) {
    std::vector<const Record*> records;
    for (const Record& record : list) {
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

std::string roomLabel(const Room& room, bool start) {
    std::string label = shownName(room.name);
    if (start) {
        label += "\\n[start]";
    }
    if (room.isEnd) {
        label += "\\n[cil]";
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

}  // namespace

std::string worldMap(const CheckedWorld& world) {
    const std::vector<const Room*> rooms = roomsInFileOrder(world);
    std::unordered_map<const Room*, std::string> ids;
    std::string dot = "digraph vrdol {\n  node [shape=box];\n";
    for (const Room* room : rooms) {
        std::string id = "r";
        id += std::to_string(ids.size() + 1);
        ids[room] = id;
        const bool start = room == world.game.hero.room;
        dot += "  " + id + " [label=\"" + roomLabel(*room, start) + "\"";
        if (start) {
            dot += ", penwidth=3";
        }
        if (room->isEnd) {
            dot += ", peripheries=2, color=darkgreen";
        }
        dot += "];\n";
    }
    bool missing = false;
    std::string edges;
    for (const Room* room : rooms) {
        for (const Door& door : room->doors) {
            if (doorFindsRoom(door)) {
                edges += "  " + ids[room] + " -> " + ids[door.target] + ";\n";
            } else {
                missing = true;
                edges += "  " + ids[room] + " -> missing [label=\"" + shownName(door.name) +
                         "\", color=red, fontcolor=red, style=dashed];\n";
            }
        }
    }
    if (missing) {
        dot += "  missing [label=\"?\", shape=circle, color=red, fontcolor=red];\n";
    }
    return dot + edges + "}\n";
}

}  // namespace vrdol
