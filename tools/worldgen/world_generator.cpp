/*
 * Builds a world as XML text in one string buffer and passes it on to an output stream in pieces.
 * generateWorld owns the buffer, the Random and the WorldStats, and lends them by reference to the
 * writers, which nest as the elements do: a room writes its description, items and creatures, and
 * a creature writes its own loot. The writers share a single sequence of random numbers, so the
 * order of the draws is part of the result: adding, dropping or swapping one changes everything
 * after it for the same seed. Each writer also counts what it appends, so the totals need no
 * second pass.
 */
#include "world_generator.h"

#include <array>
#include <string_view>
#include <vector>

namespace vrdol::worldgen {

// Steps the state by an odd constant, wrapping modulo 2^64, and scrambles only a copy of it.
// Because the step is odd, any seed, zero included, visits all 2^64 states before repeating.
std::uint64_t Random::next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Takes the remainder of one 64-bit draw. With n of 0 it avoids dividing by zero and draws
// nothing, so the sequence stays where it was.
std::uint32_t Random::below(std::uint32_t n) {
    return n == 0 ? 0 : static_cast<std::uint32_t>(next() % n);
}

namespace {

// No word may hold a space, since writeRoom separates the names in DOORS with one.
constexpr std::array<std::string_view, 16> kRoomWords = {
    "Sal",  "Chodba", "Sklep", "Jeskyne", "Vez",     "Kobka", "Kaple",   "Studna",
    "Most", "Brana",  "Sin",   "Pruchod", "Komnata", "Dilna", "Kuchyne", "Zbrojnice",
};

constexpr std::array<std::string_view, 32> kDescWords = {
    "temna",  "vlhka",   "stara", "kamenna",  "zed",    "pochoden", "kapky",    "vody",
    "pach",   "plisne",  "prach", "pavuciny", "schody", "dolu",     "nahoru",   "v",
    "rohu",   "lezi",    "kosti", "svetlo",   "sviti",  "skrz",     "sterbinu", "vitr",
    "hvizda", "chladny", "stary", "kamen",    "ticho",  "ozvena",   "kroku",    "a",
};

// An item kind: its name, placement class and the bonus attribute it carries.
struct ItemKind {
    // Written as the attribute's name, so it has to be a valid XML name when not empty.
    std::string_view name;
    int put;
    std::string_view bonus;  // empty for none
    int base;                // the bonus is base plus a small random part
};

// Rows are drawn with equal chance by position, so reordering or adding rows changes the world a
// seed gives. A base of 4 yields bonuses from 4 to 8; base is not read when bonus is empty.
constexpr std::array<ItemKind, 10> kItemKinds = {{
    {"mec", 2, "ATTACK", 4},
    {"sekera", 2, "ATTACK", 6},
    {"stit", 2, "DEF", 3},
    {"kozena_zbroj", 3, "DEF", 2},
    {"prsten", 1, "", 0},
    {"lektvar", 4, "CURLIVE", 8},
    {"elixir", 4, "LIVE", 3},
    {"zlato", 1, "", 0},
    {"klic", 1, "", 0},
    {"socha", 0, "", 0},
}};

constexpr std::array<std::string_view, 8> kCreatureNames = {
    "skret", "krysa", "vlk", "pavouk", "kostlivec", "troll", "netopyr", "had",
};

// Appends ` NAME="value"`.
void attribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

void attribute(std::string& out, std::string_view name, long value) {
    attribute(out, name, std::to_string(value));
}

// A sentence of 5 to 20 words, well under the 254 characters a value keeps.
std::string sentence(Random& random) {
    std::string text;
    // below(16) gives 0 to 15. The longest words have 8 letters, so 20 of them with 19 spaces and
    // the full stop make at most 180 characters.
    const std::uint32_t words = 5 + random.below(16);
    for (std::uint32_t w = 0; w < words; ++w) {
        if (w > 0) {
            text += ' ';
        }
        text += kDescWords[random.below(kDescWords.size())];
    }
    // Capitalises by ASCII arithmetic, which works only while every word in kDescWords starts with
    // a lower-case letter. There are at least five words, so text[0] exists.
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    text += '.';
    return text;
}

// Writes one DESC element and counts it.
void writeDesc(std::string& out, Random& random, std::string_view indent, WorldStats& stats) {
    out += indent;
    out += "<DESC";
    attribute(out, "TEXT", sentence(random));
    out += "/>\n";
    ++stats.descriptions;
    ++stats.elements;
}

// Writes one ITEM; every other one has a description and is then written with a closing tag.
void writeItem(std::string& out, Random& random, std::string_view indent, WorldStats& stats) {
    const ItemKind& kind = kItemKinds[random.below(kItemKinds.size())];
    out += indent;
    out += "<ITEM";
    attribute(out, "NAME", kind.name);
    // Each random attribute has its own statement, which fixes the order of the draws; C++ leaves
    // the order open between arguments of one call. This one ranges from 50 to 100.
    attribute(out, "MEET", 50 + random.below(51));
    attribute(out, "PUT", kind.put);
    if (!kind.bonus.empty()) {
        attribute(out, kind.bonus, kind.base + random.below(5));
    }
    // Counted before the early return below, so items with and without a description are both
    // included.
    ++stats.items;
    ++stats.elements;
    if (random.below(2) == 0) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    writeDesc(out, random, std::string(indent) + "  ", stats);
    out += indent;
    out += "</ITEM>\n";
}

// Writes one CREATURE with its description and up to two items of loot.
void writeCreature(std::string& out, Random& random, WorldStats& stats) {
    out += "  <CREATURE";
    attribute(out, "NAME", kCreatureNames[random.below(kCreatureNames.size())]);
    attribute(out, "MEET", 60 + random.below(41));
    attribute(out, "AGR", random.below(60));
    attribute(out, "STR", random.below(6));
    attribute(out, "CON", random.below(6));
    attribute(out, "LIVE", 5 + random.below(40));
    attribute(out, "ATTACK", 2 + random.below(10));
    attribute(out, "DEF", 2 + random.below(8));
    attribute(out, "EXP", 10 + random.below(200));
    out += ">\n";
    ++stats.creatures;
    ++stats.elements;
    writeDesc(out, random, "    ", stats);
    // 0, 1 or 2 items, written before the closing tag so that they nest inside the creature.
    const std::uint32_t loot = random.below(3);
    for (std::uint32_t i = 0; i < loot; ++i) {
        writeItem(out, random, "    ", stats);
    }
    out += "  </CREATURE>\n";
}

// The doors of room `index`: the next room first, then distinct others. Most rooms have one to
// four doors; one in sixteen is a crossroads with five to fifteen.
std::vector<std::uint32_t> chooseDoors(Random& random, std::uint32_t index, std::uint32_t rooms) {
    // A lone room gets a door to itself, as there is no other room to lead to. This path makes no
    // draws.
    if (rooms == 1) {
        return {0};
    }
    std::uint32_t count = random.below(16) == 0 ? 5 + random.below(11) : 1 + random.below(4);
    // Only rooms - 1 distinct targets exist besides the room itself. Without this cap the loop
    // below would never end: with 2 rooms and a count of 4, it is cut to 1.
    if (count > rooms - 1) {
        count = rooms - 1;
    }
    // Links the rooms in a ring: with 40 rooms, room 39 leads back to room 0.
    std::vector<std::uint32_t> doors{(index + 1) % rooms};
    // Draws again whenever the target is the room itself or already chosen, so the number of draws
    // varies from room to room.
    while (doors.size() < count) {
        const std::uint32_t target = random.below(rooms);
        bool taken = target == index;
        for (std::uint32_t door : doors) {
            taken = taken || door == target;
        }
        if (!taken) {
            doors.push_back(target);
        }
    }
    return doors;
}

void writeRoom(std::string& out, Random& random, std::uint32_t index, std::uint32_t rooms,
               WorldStats& stats) {
    out += "<ROOM";
    attribute(out, "NAME", roomName(index));
    std::string doors;
    for (std::uint32_t target : chooseDoors(random, index, rooms)) {
        if (!doors.empty()) {
            doors += ' ';
        }
        doors += roomName(target);
        ++stats.doors;
    }
    attribute(out, "DOORS", doors);
    // The goal mark. In a world of one room, the room where the hero starts carries it too.
    if (index == rooms - 1) {
        attribute(out, "END", "A");
    }
    out += ">\n";
    ++stats.rooms;
    ++stats.elements;
    writeDesc(out, random, "  ", stats);
    const std::uint32_t items = random.below(4);
    for (std::uint32_t i = 0; i < items; ++i) {
        writeItem(out, random, "  ", stats);
    }
    const std::uint32_t creatures = random.below(3);
    for (std::uint32_t i = 0; i < creatures; ++i) {
        writeCreature(out, random, stats);
    }
    out += "</ROOM>\n";
}

void writeHero(std::string& out, Random& random, WorldStats& stats) {
    out += "<HERO";
    attribute(out, "NAME", "Hrdina");
    attribute(out, "START", roomName(0));
    attribute(out, "STR", 3);
    attribute(out, "CON", 3);
    attribute(out, "LIVE", 40);
    attribute(out, "CURLIVE", 40);
    attribute(out, "ATTACK", 8);
    attribute(out, "DEF", 6);
    attribute(out, "EXP", 0);
    out += ">\n";
    ++stats.elements;
    writeDesc(out, random, "  ", stats);
    // The hero always carries two items, and they count in stats.items like those in rooms.
    writeItem(out, random, "  ", stats);
    writeItem(out, random, "  ", stats);
    out += "</HERO>\n";
}

// Hands the buffer to the stream and empties it for reuse. The byte count grows even if the write
// fails, so the caller has to check the stream's state.
void flush(std::string& text, std::ostream& out, WorldStats& stats) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    stats.bytes += text.size();
    text.clear();
}

}  // namespace

// The word repeats every 16 rooms, and the index keeps names apart: room 1 is "Chodba_1" and room
// 17 is "Chodba_17".
std::string roomName(std::uint32_t index) {
    return std::string(kRoomWords[index % kRoomWords.size()]) + "_" + std::to_string(index);
}

WorldStats generateWorld(const WorldShape& shape, std::ostream& out) {
    WorldStats stats;
    Random random(shape.seed);
    // Zero rooms is treated as one, which also keeps the modulo in chooseDoors away from zero.
    const std::uint32_t rooms = shape.rooms == 0 ? 1 : shape.rooms;
    std::string text = "<WORLD>\n";
    ++stats.elements;
    for (std::uint32_t index = 0; index < rooms; ++index) {
        writeRoom(text, random, index, rooms, stats);
        // Checked between rooms, so the buffer holds little more than 64 KiB plus one room however
        // large the world is.
        if (text.size() > (1u << 16)) {
            flush(text, out, stats);
        }
    }
    writeHero(text, random, stats);
    text += "</WORLD>\n";
    // Writes what is left since the last flush, including the hero and the closing tag;
    // stats.bytes is complete only after this.
    flush(text, out, stats);
    return stats;
}

}  // namespace vrdol::worldgen
