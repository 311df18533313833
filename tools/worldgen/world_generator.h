// Writing large, valid world files for load benchmarks: rooms joined by doors, with
// descriptions, items and creatures carrying loot, and one hero.
//
// The files are valid for the game's own reader and for general XML parsers alike: one outer
// WORLD element, "\n" line ends, plain ASCII, and no "&", "<" or quote inside any value.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace vrdol::worldgen {

// What to generate. The same shape always gives the same bytes.
struct WorldShape {
    std::uint32_t rooms = 100;  // at least 1
    std::uint64_t seed = 1;
};

// What a generated world holds, counted while it was written.
struct WorldStats {
    std::uint64_t rooms = 0;
    std::uint64_t creatures = 0;
    std::uint64_t items = 0;         // in rooms, as loot and carried by the hero
    std::uint64_t descriptions = 0;  // DESC elements
    std::uint64_t doors = 0;
    std::uint64_t elements = 0;  // every element, WORLD and HERO included
    std::uint64_t bytes = 0;
};

// A deterministic generator of 64-bit numbers (splitmix64), the same on every platform.
struct Random {
    std::uint64_t state;
    explicit Random(std::uint64_t seed) : state(seed) {}
    std::uint64_t next();
    // A whole number from 0 to n-1; 0 when n is 0.
    std::uint32_t below(std::uint32_t n);
};

// The name of room `index`: a word and the index, so every room's name is unique and no
// name holds a space (doors name rooms by it).
std::string roomName(std::uint32_t index);

// Writes a world of `shape.rooms` rooms to `out`. Room 0 is where the hero starts, the last
// room is the goal; every room has a door to the next one, so the goal can be reached.
WorldStats generateWorld(const WorldShape& shape, std::ostream& out);

}  // namespace vrdol::worldgen
