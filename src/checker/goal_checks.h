// The goals of a world: whether it has any, and whether the player can reach each one.
#pragma once

#include <cstdint>
#include <vector>

#include "checker/fights.h"
#include "checker/finding.h"
#include "checker/load_check.h"

namespace vrdol {

// Every goal the player cannot reach, and no goal at all, `rooms` in file order. `marks` holds
// the rooms' reach marks in their order, or is nullptr when the world has no start. The same
// walk over the records fills `survey` for the fights.
void checkGoals(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                const std::vector<std::uint8_t>* marks, FightSurvey& survey,
                std::vector<Finding>& findings);

}  // namespace vrdol
