// How the whole-game target reads its input bytes: four sections, each ended by the separator
// line "\n@@\n" (the last one by the end of the input): the world file, the typed lines, the
// random draws and the key presses. A missing section is empty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vrdol::fuzz {

inline constexpr std::string_view kSectionSeparator = "\n@@\n";

// The most lines typed in one game: each is at most one turn, so this caps the turns.
inline constexpr std::size_t kMaxTypedLines = 200;

struct GameInput {
    std::string_view world;          // the bytes of data/data.xml
    std::vector<std::string> lines;  // typed lines, in order
    std::vector<unsigned> draws;     // random draws, in order
    int keys = 0;                    // key presses available
};

// Splits `bytes` into the sections. Typed lines: split at each "\n", a last "\n" adding no
// empty line, at most kMaxTypedLines kept. Draws: each two bytes, low byte first, are one draw
// (0 to 65535); an odd last byte is dropped; the target deals them again from the first when
// they run out. Keys: the value of the section's first byte.
GameInput splitGameInput(std::string_view bytes);

}  // namespace vrdol::fuzz
