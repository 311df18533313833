// Fights the author may not have meant, judged with the game's own reading of the combat rules.
#pragma once

#include <vector>

#include "checker/finding.h"
#include "checker/load_check.h"
#include "checker/room_set.h"

namespace vrdol {

// The fights of the creatures in the rooms the player can reach (every room when `reachable`
// is nullptr): creatures that attack or are a goal but can never be killed, attacks that can
// never end, and fights that last more than 10,000 exchanges on average, all with the hero's
// starting values.
void checkFights(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                 const RoomSet* reachable, std::vector<Finding>& findings);

}  // namespace vrdol
