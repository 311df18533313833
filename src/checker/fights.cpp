// Whether a fight can end, worked out from the ranges of the rolls rather than by playing it.
//
// A strike wounds when the defence (a roll below the defender's DEF, plus its CON) is below the
// strike (a hit roll from 1 to ATTACK-1, plus the attacker's STR); a hit roll of 0 misses. Every
// wound lowers a life by at least 1, so a side that can wound at all brings the other below 0
// in the end. The fight ends when a life is below 0, and the creature strikes back only while
// its life is above 0.
#include <algorithm>
#include <cstdint>

#include "checker/checks.h"

namespace vrdol {

namespace {

std::int64_t fitted(std::int64_t value) {
    return std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX);
}

// True when some strike of the attacker beats the defender's lowest defence: the highest hit
// roll against a defence roll of 0, with every sum held to 16 bits as the fight holds it.
bool canWound(std::uint16_t attack, std::int16_t str, std::int16_t defenderCon) {
    if (attack < 2) {
        return false;  // every hit roll is 0: a miss
    }
    const std::int64_t strongest = fitted(fitted(attack - 1) + str);
    return defenderCon < strongest;
}

}  // namespace

bool fightCanEnd(const Hero& hero, const Creature& creature) {
    // A new game starts the hero at full life.
    if (creature.live < 0 || hero.live < 0) {
        return true;
    }
    if (canWound(hero.attack, hero.str, creature.con)) {
        return true;
    }
    return creature.live > 0 && canWound(creature.attack, creature.str, hero.con);
}

}  // namespace vrdol
