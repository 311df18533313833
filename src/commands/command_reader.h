// Reading the player's command line and carrying it out.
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

enum class TurnOutcome {
    Continue,  // the game goes on (or ends by the loop's own test)
    Quit,      // the quit sequence ran: the world is released and the process is to end
};

// Carries out one command; the quit command runs the quit sequence and answers Quit.
TurnOutcome dispatchCommand(Game& game, std::string_view word, std::string_view argument);

// Thanks the player, releases the world, pauses one second.
void quitSequence(Game& game);

}  // namespace vrdol
