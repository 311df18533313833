// Checking world files for their authors: everything the game would pass over in silence or
// guess at, with the line and column it stands on, and a map of the world.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/null_console.h"
#include "world/game.h"
#include "xml/tag_reader.h"

namespace vrdol {

enum Severity : std::uint8_t {
    SEVERITY_ERROR = 0,    // the world is not what its author wrote
    SEVERITY_WARNING = 1,  // the world plays, but likely not as meant
};

struct Finding {
    TextPosition position;
    Severity severity = SEVERITY_WARNING;
    std::string message;  // plain ASCII Czech: what is wrong and what the game does with it
};

// A world file loaded exactly as the game loads it, with where each record stands in the file
// and what the loader met on the way. It refers into itself, so it is built in place.
struct CheckedWorld {
    CheckedWorld();
    CheckedWorld(const CheckedWorld&) = delete;
    CheckedWorld& operator=(const CheckedWorld&) = delete;

    NullConsole console;  // the loader's screen output goes nowhere
    Game game;
    bool refused = false;  // the game refuses the world: it gives the hero no starting room
    // The tag each record was made from (records that no list keeps are gone after the load).
    std::unordered_map<const Room*, Tag> roomTags;
    std::unordered_map<const Creature*, Tag> creatureTags;
    std::unordered_map<const Item*, Tag> itemTags;
    std::vector<Tag> heroTags;      // every HERO tag, in file order
    std::vector<Finding> findings;  // what the loader met, in file order
};

// Loads the world file at `path` into the fresh `world`; false when it cannot be read.
bool loadWorldFile(const std::string& path, CheckedWorld& world);

// Loads a world from `in` into the fresh `world`.
void loadWorldStream(std::istream& in, CheckedWorld& world);

// Everything wrong with a loaded world, the loader's findings included, sorted by position.
std::vector<Finding> checkWorld(const CheckedWorld& world);

// One finding as "FILE:LINE:COLUMN: error: message" (or "warning").
std::string formatFinding(std::string_view file, const Finding& finding);

// The world as a Graphviz DOT graph: rooms as nodes, doors as edges, the start and the goals
// marked, doors to rooms that do not exist as red dashed edges to a "?" node.
std::string worldMap(const CheckedWorld& world);

// The vrdol-check program: `args` without the program name. Writes findings or the map to
// `out` and usage, read and write errors to `err`; returns the exit code (0 no error, 1 errors,
// 2 a file cannot be read, `out` cannot be written or the command line is wrong).
int runChecker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vrdol
