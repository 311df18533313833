/*
 * Cuts one fuzz input into the parts of a game by taking sections off the front of a single view,
 * so the order of the calls must match the order of the input. The world stays a view into the
 * caller's bytes, which must outlive it.
 */
#include "game_input.h"

namespace vrdol::fuzz {

namespace {

// Takes the part of `rest` before the next separator (all of it when there is none) and moves
// `rest` past that separator.
std::string_view takeSection(std::string_view& rest) {
    const std::size_t end = rest.find(kSectionSeparator);
    const std::string_view section = rest.substr(0, end);
    // Without this test npos + 4 would wrap round to 3 and hand out the same bytes again.
    rest = end == std::string_view::npos ? std::string_view()
                                         : rest.substr(end + kSectionSeparator.size());
    return section;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < kMaxTypedLines) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::vector<unsigned> splitDraws(std::string_view bytes) {
    std::vector<unsigned> draws;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The bytes 34 12 make 0x1234; without the casts to unsigned char a byte from 80 up could
        // turn negative.
        draws.push_back(static_cast<unsigned char>(bytes[i]) |
                        static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8);
    }
    return draws;
}

}  // namespace

GameInput splitGameInput(std::string_view bytes) {
    GameInput input;
    input.world = takeSection(bytes);
    input.lines = splitLines(takeSection(bytes));
    input.draws = splitDraws(takeSection(bytes));
    const std::string_view keys = takeSection(bytes);
    // Calling front() on an empty view is undefined, so an empty section gives 0 directly.
    input.keys = keys.empty() ? 0 : static_cast<unsigned char>(keys.front());
    return input;
}

}  // namespace vrdol::fuzz
