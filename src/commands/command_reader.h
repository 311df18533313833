// Reading the player's command line: the prompt, the typing and the split into word and argument.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace vrdol {

// Splits a typed line: the word is the first run of non-spaces; the argument is everything
// after the spaces that follow it, exactly as typed. Only the space separates.
void splitCommandLine(std::string_view line, std::string& word, std::string& argument);

// Prompts "Co chces delat? ", reads one line and splits it into `word` and `argument`, which are
// replaced on every call (both empty when the input has ended). False when the input has ended.
// The line is read with this run's history of commands and Tab completing from `completer`.
bool readCommand(Console& console, std::string& word, std::string& argument,
                 const Completer& completer = {});

}  // namespace vrdol
