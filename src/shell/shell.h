// The game shell: start-up, title, menu, help and the game loop.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "world/game.h"

namespace vrdol {

// Seeds the random generator and draws the title screen.
void showTitle(Game& game);

// The five lines of the title banner, without their line ends.
std::span<const std::string_view> titleBanner();

// The help screen; returns after a key press.
void showHelp(Console& console);

enum class MenuOutcome {
    WorldLoaded,  // a world is loaded and gameRunning is true
    Quit,         // the player chose to quit, or the input ended
};

// The main menu, repeated until a world is loaded or the player quits.
MenuOutcome mainMenu(Game& game);

// The choice a typed menu line makes: the whole number at its start (after spaces and tabs)
// when it is 1 to 4, else 0 (no choice).
int parseMenuChoice(std::string_view line);

// The world file of the saved game `name`: "data/" + name + ".xml" cut to 255 bytes, with "\"
// as "/"; nullopt when the name is absolute, steps into a parent folder or holds a NUL byte.
std::optional<std::string> savedGamePath(std::string_view name);

// `relative` (a path under data/) as seen from the game's data root.
std::string dataPath(const Game& game, std::string_view relative);

// The game from its first room view to its end; the world is released when it returns.
void playGame(Game& game);

// The whole run, from the title to the end; returns the process's exit code.
int runProgram(Game& game);

}  // namespace vrdol
