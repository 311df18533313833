// The run from the title to the end, and the game loop with its turns.
#pragma once

#include "shell/world_lookup.h"
#include "world/game.h"

namespace vrdol {

// The game from its first room view to its end; the world is released when it returns.
void playGame(Game& game);

// The whole run, from the title to the end, with world files looked for in `folders`; returns
// the process's exit code.
int runProgram(Game& game, const WorldFolders& folders);

}  // namespace vrdol
