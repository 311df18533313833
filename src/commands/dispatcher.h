// Carrying out a command: its word picks the action, which gets the argument as typed.
#pragma once

#include <string_view>

#include "world/game.h"

namespace vrdol {

enum class TurnOutcome {
    CONTINUE,  // the game goes on (or ends by the loop's own test)
    QUIT,      // the quit sequence ran: the world is released and the process is to end
};

// Carries out one command; the quit command runs the quit sequence and answers QUIT.
TurnOutcome dispatchCommand(Game& game, std::string_view word, std::string_view argument);

// Thanks the player, releases the world, pauses one second.
void quitSequence(Game& game);

}  // namespace vrdol
