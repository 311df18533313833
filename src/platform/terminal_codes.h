// The few ANSI sequences the real console writes to a terminal.
#pragma once

#include <string_view>

namespace vrdol {

// Back to the terminal's own colours.
inline constexpr std::string_view kResetColor = "\x1b[0m";
// Cursor to the top left, then the whole screen blank.
inline constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";

// The foreground sequence of PC text colour number `color` (0 to 15, see colorNumber); empty
// for any other number.
constexpr std::string_view colorEscape(int color) {
    constexpr std::string_view kEscapes[16] = {
        "\x1b[30m", "\x1b[34m", "\x1b[32m", "\x1b[36m", "\x1b[31m", "\x1b[35m",
        "\x1b[33m", "\x1b[37m", "\x1b[90m", "\x1b[94m", "\x1b[92m", "\x1b[96m",
        "\x1b[91m", "\x1b[95m", "\x1b[93m", "\x1b[97m",
    };
    return (color >= 0 && color < 16) ? kEscapes[color] : std::string_view();
}

}  // namespace vrdol
