// Fights the author may not have meant, judged with the game's own reading of the combat rules.
#pragma once

#include <cstdint>
#include <vector>

#include "actions/fight_odds.h"
#include "checker/finding.h"
#include "checker/load_check.h"

namespace vrdol {

// What the fights are judged by, gathered in the one walk over the world's records that the
// goals take: the bonuses of every item that can be held, worn or drunk, and the creatures of
// the rooms the player can reach, in file order of their rooms.
struct FightSurvey {
    // What the fights need of a creature, taken while the walk has it at hand; the record
    // itself is read again only for a finding.
    struct Foe {
        const Creature* creature = nullptr;
        Fighter fighter;
        std::uint16_t agr = 0;
        bool isEnd = false;
    };
    std::int64_t attack = 0;
    std::int64_t str = 0;
    std::vector<Foe> creatures;
};

// Adds the bonuses of `item` when it can be held, worn or drunk.
void surveyItem(const Item& item, FightSurvey& survey);

// Adds `creature` to the creatures whose fights are judged.
void surveyCreature(const Creature& creature, FightSurvey& survey);

// The fights of the surveyed creatures: creatures that attack or are a goal but can never be
// killed (even by a hero with the surveyed bonuses all at once), attacks that can never end,
// and fights that last more than 10,000 exchanges on average, all with the hero's starting
// values.
void checkFights(const CheckedWorld& world, const FightSurvey& survey,
                 std::vector<Finding>& findings);

}  // namespace vrdol
