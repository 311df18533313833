// The main menu: new game, load game, help and quit, until a world is loaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/world_lookup.h"
#include "world/game.h"

namespace vrdol {

enum class MenuOutcome {
    WORLD_LOADED,  // a world is loaded and gameRunning is true
    QUIT,          // the player chose to quit, or the input ended
};

// The main menu, repeated until a world is loaded or the player quits; world files are looked
// for in `folders`.
MenuOutcome mainMenu(Game& game, const WorldFolders& folders);

// The choice a typed menu line makes: the whole number at its start (after spaces and tabs)
// when it is 1 to 4, else 0 (no choice).
int parseMenuChoice(std::string_view line);

// The world file of the saved game `name`: "data/" + name + ".xml" cut to 255 bytes, with "\"
// as "/"; nullopt when the name is absolute, steps into a parent folder or holds a NUL byte, or
// when the system's own rules refuse the path (systemRefusesName; on Windows a drive, a stream,
// a device, a folder or file name ending in a dot or a space).
std::optional<std::string> savedGamePath(std::string_view name);

}  // namespace vrdol
