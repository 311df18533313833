// The goals of a world: whether it has any, and whether the player can reach each one.
#include "checker/goal_checks.h"

#include <string>
#include <string_view>

#include "checker/room_set.h"

namespace vrdol {

namespace {

// Surveys the item whether or not it is a goal, then gives a goal item at most one finding.
// `where` is the middle of the unreachable message and is read in that branch alone.
void checkGoalItem(const CheckedWorld& world, const Item& item, bool reachable,
                   std::string_view where, FightSurvey& survey, std::vector<Finding>& findings) {
    surveyItem(item, survey);
    if (!item.isEnd) {
        return;
    }
    const std::string subject = "cilovy predmet " + inQuotes(item.name);
    // Being fixed is tested first because reaching such an item would not make it count: a PUT 0
    // goal in an unreached room gets this finding and not the other.
    if (item.put == Put::FIXED) {
        addFinding(findings, positionOf(world, &item), SEVERITY_WARNING,
                   subject + " nejde sebrat (PUT 0); hra jeho sebrani za vyhru nikdy neuzna");
    } else if (!reachable) {
        addFinding(findings, positionOf(world, &item), SEVERITY_WARNING,
                   subject + " " + std::string(where) + ", kam se hrac nedostane");
    }
}

}  // namespace

// With null `marks` every room counts as reached, so no finding about reach is made, but goals are
// still counted, records surveyed and fixed goal items reported.
void checkRoomGoals(const CheckedWorld& world, const Room& room, const std::uint8_t* marks,
                    GoalWalk& walk, FightSurvey& survey) {
    const bool roomReached = marks == nullptr || (*marks & ROOM_REACHED) != 0;
    std::vector<Finding>& unreachable = walk.unreachable;
    // The flag only ever turns true, and unreachable goals set it too, so finishGoals reports a
    // missing goal only when the world truly has none.
    walk.anyGoal = walk.anyGoal || room.isEnd;
    // Being reached is not enough for a goal room. With ROOM_REACHED set but not
    // ROOM_ENTERED_BY_DOOR, the room is reported here while the goal items in it are not.
    if (room.isEnd && marks != nullptr && (*marks & ROOM_ENTERED_BY_DOOR) == 0) {
        addFinding(unreachable, positionOf(world, &room), SEVERITY_WARNING,
                   "cilova mistnost " + inQuotes(room.name) +
                       " je nedosazitelna: vyhru prinese jen vstup dvermi a zadne dvere z "
                       "mist, kam se hrac dostane, do ni nevedou");
    }
    for (const Item& item : room.items) {
        walk.anyGoal = walk.anyGoal || item.isEnd;
        checkGoalItem(world, item, roomReached, "lezi v mistnosti", survey, unreachable);
    }
    for (const Creature& creature : room.creatures) {
        // A creature the player never meets has its own finding already.
        if (roomReached) {
            surveyCreature(creature, survey);
        }
        walk.anyGoal = walk.anyGoal || creature.isEnd;
        if (creature.isEnd && !roomReached) {
            addFinding(unreachable, positionOf(world, &creature), SEVERITY_WARNING,
                       "cilova potvora " + inQuotes(creature.name) +
                           " je v mistnosti, kam se hrac nedostane");
        }
        // Loot is surveyed even when its creature is not, and shares the reach of the creature's
        // room.
        for (const Item& item : creature.loot) {
            walk.anyGoal = walk.anyGoal || item.isEnd;
            checkGoalItem(world, item, roomReached, "nese potvora v mistnosti", survey,
                          unreachable);
        }
    }
}

// Must run once, after the last checkRoomGoals: anyGoal is final only then, and a second call
// would append the unreachable goals again.
void finishGoals(const CheckedWorld& world, GoalWalk& walk, FightSurvey& survey,
                 std::vector<Finding>& findings) {
    for (const Item& item : world.hero.inventory) {
        walk.anyGoal = walk.anyGoal || item.isEnd;
        // Carried items are already with the player, so only the PUT 0 finding can arise and the
        // empty text is never used.
        checkGoalItem(world, item, true, "", survey, walk.unreachable);
    }
    if (!walk.anyGoal) {
        addFinding(findings, kFileStart, SEVERITY_WARNING,
                   "svet nema zadny cil (END=\"A\" u mistnosti, potvory ani predmetu); hru pujde "
                   "jen prohrat nebo ukoncit");
    }
    findings.insert(findings.end(), walk.unreachable.begin(), walk.unreachable.end());
}

}  // namespace vrdol
