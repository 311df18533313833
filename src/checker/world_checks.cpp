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

namespace vrdol {

void checkWorldShape(const CheckedWorld& world, std::vector<Finding>& findings) {
    const std::vector<const Room*> rooms = roomsInFileOrder(world);
    RoomNames known{rooms, {}, kSuggestionBudget, {}};
    checkStart(world, known, findings);
    checkCurrentLife(world, findings);
    checkDoors(world, rooms, known, findings);
    checkDuplicateNames(world, rooms, findings);
    const Room* start = world.hero.room;
    std::vector<std::uint8_t> marks;
    if (start != nullptr) {
        RoomSet rs = reachFrom(*start, rooms.size());
        marks = marksInOrder(rs, rooms);
        checkReach(world, rooms, marks, findings);
    }
    FightSurvey survey;
    checkGoals(world, rooms, start != nullptr ? &marks : nullptr, survey, findings);
    checkFights(world, survey, findings);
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
