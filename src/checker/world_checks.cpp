// The loaded world as a whole: every check that needs all of it, and every finding sorted for
// the author.
#include "checker/world_checks.h"

#include <algorithm>
#include <cstdint>

#include "checker/door_checks.h"
#include "checker/fights.h"
#include "checker/goal_checks.h"
#include "checker/hero_checks.h"
#include "checker/reach.h"
#include "world/prefetch.h"

namespace vrdol {

namespace {

// What the one walk over the rooms finds, by kind: the findings are reported kind after kind.
struct RoomWalk {
    std::vector<Finding> doors;
    std::vector<Finding> unreached;
    GoalWalk goals;
    FightSurvey survey;
};

// The doors, reach and goals of every room, `rooms` in file order, in one walk: each room is
// asked for from the memory a few rooms ahead, its doors a few rooms after that, so that the
// walk seldom waits for a record far away in a large world. `marks` holds the rooms' reach
// marks in their order, or is nullptr when the world has no start.
void walkRooms(const CheckedWorld& world, const std::vector<const Room*>& rooms,
               const std::vector<std::uint8_t>* marks, RoomNames& known, RoomWalk& walk) {
    constexpr std::size_t kRoomAhead = 8;
    constexpr std::size_t kDoorsAhead = 4;
    const std::size_t count = rooms.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kRoomAhead < count) {
            prefetchWhole(rooms[i + kRoomAhead]);
        }
        if (i + kDoorsAhead < count) {
            prefetch(rooms[i + kDoorsAhead]->doors.data());  // the first; the rest follow it
        }
        const Room& room = *rooms[i];
        checkRoomDoors(world, room, known, walk.doors);
        if (marks == nullptr) {
            checkRoomGoals(world, room, nullptr, walk.goals, walk.survey);
            continue;
        }
        checkReached(world, room, (*marks)[i], walk.unreached);
        checkRoomGoals(world, room, &(*marks)[i], walk.goals, walk.survey);
    }
}

void append(std::vector<Finding>& findings, const std::vector<Finding>& more) {
    findings.insert(findings.end(), more.begin(), more.end());
}

}  // namespace

void checkWorldShape(const CheckedWorld& world, std::vector<Finding>& findings) {
    const std::vector<const Room*> rooms = roomsInFileOrder(world);
    RoomNames known{rooms, {}, kSuggestionBudget, {}};
    checkStart(world, known, findings);
    checkCurrentLife(world, findings);
    const Room* start = world.hero.room;
    // The rooms' marks in file order, a byte each, and not the set they came from: it is
    // large, and gone before the walk gathers what it finds.
    const std::vector<std::uint8_t> marks =
        start != nullptr ? marksInOrder(reachFrom(*start, rooms.size()), rooms)
                         : std::vector<std::uint8_t>{};
    RoomWalk walk;
    // At most every creature, in one allocation: a huge world's list is megabytes, and each
    // doubling would take fresh memory and copy the whole.
    walk.survey.creatures.reserve(world.creatures.size());
    walkRooms(world, rooms, start != nullptr ? &marks : nullptr, known, walk);
    append(findings, walk.doors);
    checkDuplicateNames(world, rooms, findings);
    append(findings, walk.unreached);
    finishGoals(world, walk.goals, walk.survey, findings);
    checkFights(world, walk.survey, findings);
}

std::vector<Finding> checkWorld(const CheckedWorld& world) {
    std::vector<Finding> findings = world.findings;
    std::vector<Finding> shape;
    checkWorldShape(world, shape);
    // What the world as a whole lacks may lack only because the rest of the file was not read.
    const auto stop = std::find_if(findings.begin(), findings.end(),
                                   [](const Finding& finding) { return finding.stopsLoad; });
    if (stop != findings.end()) {
        for (Finding& finding : shape) {
            finding.message += " (mozna jen nasledek toho, ze hra prestala soubor cist na radku " +
                               lineOf(stop->position) + ")";
        }
    }
    findings.insert(findings.end(), shape.begin(), shape.end());
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.position.line != b.position.line ? a.position.line < b.position.line
                                                  : a.position.column < b.position.column;
    });
    // The cause before its consequences.
    std::stable_partition(findings.begin(), findings.end(),
                          [](const Finding& finding) { return finding.stopsLoad; });
    return findings;
}

std::string formatFinding(std::string_view file, const Finding& finding) {
    return std::string(file) + ":" + std::to_string(finding.position.line) + ":" +
           std::to_string(finding.position.column) + ": " +
           (finding.severity == SEVERITY_ERROR ? "error" : "warning") + ": " + finding.message;
}

}  // namespace vrdol
