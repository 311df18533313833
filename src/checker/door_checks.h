// Where the doors lead: door names that find no room, and rooms whose name another room takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "checker/finding.h"
#include "checker/load_check.h"
#include "checker/nearest_name.h"

namespace vrdol {

// The room names a misspelt door or START is held against, with what comparing may cost.
struct RoomNames {
    const std::vector<const Room*>& rooms;  // in file order
    std::vector<std::string_view> names;    // theirs, gathered for the first suggestion
    std::size_t budget = kSuggestionBudget;
    std::unordered_map<std::string, std::optional<std::string>> asked;  // by the name asked
};

// " (asi melo byt 'Zbrojnice')" when a room's name is near `name`, else nothing.
std::string roomSuggestion(RoomNames& known, std::string_view name);

// The doors of `room` that lead to no room: the game leads them to the first room of the file.
// A misspelt name is held against `known`.
void checkRoomDoors(const CheckedWorld& world, const Room& room, RoomNames& known,
                    std::vector<Finding>& findings);

// Rooms of one name, `rooms` in file order: doors lead only to the one that stands last.
void checkDuplicateNames(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                         std::vector<Finding>& findings);

}  // namespace vrdol
