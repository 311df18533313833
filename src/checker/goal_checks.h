// The goals of a world: whether it has any, and whether the player can reach each one.
#pragma once

#include <cstdint>
#include <vector>

#include "checker/fights.h"
#include "checker/finding.h"
#include "checker/load_check.h"

namespace vrdol {

// What a walk over the world's records has found of its goals so far.
struct GoalWalk {
    bool anyGoal = false;
    std::vector<Finding> unreachable;  // the goals the player cannot reach, in walk order
};

// The goals of `room` and of all it holds that the player cannot reach; `marks` are the room's
// reach marks, or nullptr when the world has no start. Surveys the room's records for the
// fights on the way.
void checkRoomGoals(const CheckedWorld& world, const Room& room, const std::uint8_t* marks,
                    GoalWalk& walk, FightSurvey& survey);

// After the walk over every room: the goals the hero carries, and the finding that the world
// has no goal at all, then the unreachable goals, into `findings`.
void finishGoals(const CheckedWorld& world, GoalWalk& walk, FightSurvey& survey,
                 std::vector<Finding>& findings);

}  // namespace vrdol
