// The console styles: each sets the colour that stays in force; some also write a text.
// Labels and prompts white, values yellow, refusals red, successes light blue, typing light gray.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace vrdol {

// Light gray, for the echo of the player's typing.
void styleInput(Console& console);
// White, then `text` without a line end; an empty text is a bare switch to white.
void writeLabel(Console& console, std::string_view text);
// Yellow, for a value written next.
void styleValue(Console& console);
// Yellow, then `text` and a line end.
void writeValueLine(Console& console, std::string_view text);
// Red, then `text` and a line end.
void writeErrorLine(Console& console, std::string_view text);
// Light blue, then `text` and a line end.
void writeSuccessLine(Console& console, std::string_view text);
// Light blue, for a line built from several pieces.
void styleSuccess(Console& console);

}  // namespace vrdol
