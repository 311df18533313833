// The run from the title to the end, and the game loop with its turns.
#pragma once

#include "world/game.h"

namespace vrdol {

// The game from its first room view to its end; the world is released when it returns.
void playGame(Game& game);

// The whole run, from the title to the end; returns the process's exit code.
int runProgram(Game& game);

}  // namespace vrdol
