// What the HERO tags give the game: the room the hero starts in, and the life a loaded game
// starts with.
#pragma once

#include <vector>

#include "checker/door_checks.h"
#include "checker/finding.h"
#include "checker/load_check.h"

namespace vrdol {

// No HERO, no START, or a START that names no room before the HERO: the game then refuses the
// world or starts the hero in the first room of the file. A misspelt name is held against
// `known`.
void checkStart(const CheckedWorld& world, RoomNames& known, std::vector<Finding>& findings);

// A hero whose current life is 0 or less.
void checkCurrentLife(const CheckedWorld& world, std::vector<Finding>& findings);

}  // namespace vrdol
