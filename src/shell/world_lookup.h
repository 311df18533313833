// Where world files are looked for: the data/ folder of the current directory first, so that a
// player's own worlds always win, then the data/ folder installed with the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml/tag_reader.h"

namespace vrdol {

// The folders that hold the data/ folders world files are looked for in.
struct WorldFolders {
    // Looked in first: empty for the current directory; tests set it.
    std::string dataRoot;
    // The folder of the data/ installed with the game, looked in only when the first folder has
    // nothing of the name: empty for none.
    std::string installedDataRoot;
};

// `relative` as seen from the folder `root`, joined with one slash; `relative` itself when
// `root` is empty (the current directory).
std::string pathUnder(std::string_view root, std::string_view relative);

// `relative` (a path under data/) as seen from the first of the folders.
std::string dataPath(const WorldFolders& folders, std::string_view relative);

// The folder holding the installed data/: `fromExecutable` taken from the folder of
// `executable`, or used as it is when absolute. Empty (no installed folder) when `executable`
// is not an absolute path or `fromExecutable` is empty.
std::string installedDataRoot(std::string_view executable, std::string_view fromExecutable);

// The paths at which the world file `relative` (a path under data/) is looked for, in order:
// under the data root, then under the installed data root when there is one.
std::vector<std::string> worldFilePlaces(const WorldFolders& folders, std::string_view relative);

// Opens the world file `relative` into `file` at the first of its places where anything of
// that name exists. False, with nothing open, when no place holds it or when what the first
// such place holds is not a regular file that opens: a later place never stands in for a
// broken one.
bool openWorldFile(const WorldFolders& folders, std::string_view relative, DataFile& file);

}  // namespace vrdol
