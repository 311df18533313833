// The game shell: start-up, title, menu, help and the game loop.
#pragma once

#include "world/game.h"

namespace vrdol {

// Fills the keyword tables, seeds the random generator and draws the title screen.
void showTitle(Game& game);

// The help screen; returns after a key press.
void showHelp(Console& console);

enum class MenuOutcome {
    WorldLoaded,  // a world is loaded and gameRunning is true
    Quit,         // the player chose to quit, or the input ended
};

// The main menu, repeated until a world is loaded or the player quits.
MenuOutcome mainMenu(Game& game);

// The game from its first room view to its end; the world is released when it returns.
void playGame(Game& game);

// The whole run, from the title to the end; returns the process's exit code.
int runProgram(Game& game);

}  // namespace vrdol
