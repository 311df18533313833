// The loaded world as a whole: where the hero starts, where the doors lead, which rooms and
// goals the player can reach; and every finding sorted for the author.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/finding.h"
#include "checker/load_check.h"

namespace vrdol {

// The findings about the loaded world as a whole: the start, doors, room names, reachability,
// goals and fights that cannot end.
void checkWorldShape(const CheckedWorld& world, std::vector<Finding>& findings);

// Everything wrong with a loaded world, the loader's findings included, sorted by position.
std::vector<Finding> checkWorld(const CheckedWorld& world);

// One finding as "FILE:LINE:COLUMN: error: message" (or "warning").
std::string formatFinding(std::string_view file, const Finding& finding);

}  // namespace vrdol
