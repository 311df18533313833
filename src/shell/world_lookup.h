// Where world files are looked for: the data/ folder of the current directory first, so that a
// player's own worlds always win, then the data/ folder installed with the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/game.h"
#include "xml/tag_reader.h"

namespace vrdol {

// `relative` as seen from the folder `root`, joined with one slash; `relative` itself when
// `root` is empty (the current directory).
std::string pathUnder(std::string_view root, std::string_view relative);

// `relative` (a path under data/) as seen from the game's data root.
std::string dataPath(const Game& game, std::string_view relative);

// The folder holding the installed data/: `fromExecutable` taken from the folder of
// `executable`, or used as it is when absolute. Empty (no installed folder) when `executable`
// is not an absolute path or `fromExecutable` is empty.
std::string installedDataRoot(std::string_view executable, std::string_view fromExecutable);

// The paths at which the world file `relative` (a path under data/) is looked for, in order:
// under the game's data root, then under its installed data root when it has one.
std::vector<std::string> worldFilePlaces(const Game& game, std::string_view relative);

// Opens the world file `relative` into `file` at the first of its places where anything of
// that name exists. False, with nothing open, when no place holds it or when what the first
// such place holds is not a regular file that opens: a later place never stands in for a
// broken one.
bool openWorldFile(const Game& game, std::string_view relative, DataFile& file);

}  // namespace vrdol
