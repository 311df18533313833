// Reading the player's command line: the prompt, the typing and the split into word and argument.
#pragma once

#include <string>
#include <string_view>

#include "world/game.h"

namespace vrdol {

// Splits a typed line: the word is the first run of non-spaces; the argument is everything
// after the spaces that follow it, exactly as typed. Only the space separates.
void splitCommandLine(std::string_view line, std::string& word, std::string& argument);

// Prompts "Co chces delat? ", reads one line and splits it into game.commandWord and
// game.commandArgument. False when the input has ended.
bool readCommand(Game& game);

}  // namespace vrdol
