// A strike wounds when the defence (a roll below the defender's DEF, plus its CON) is below the
// strike (a hit roll below the attacker's ATTACK, plus its STR); a hit roll of 0 misses. Every
// wound lowers a life by at least 1, so a side that can wound at all brings the other below 0
// in the end.
#include "actions/fight_odds.h"

#include <algorithm>
#include <limits>

#include "actions/saturate.h"

namespace vrdol {

namespace {

constexpr std::int64_t kTop = std::numeric_limits<std::int16_t>::max();  // 32767
constexpr std::int64_t kMaxWound = kTop + 1;                             // a margin stops at -32768

// The defence roll's range: random(0) gives 0 like random(1).
std::int64_t defenceRolls(const Fighter& defender) {
    return std::max<std::int64_t>(defender.def, 1);
}

// The sum over the defence rolls d from `first` to `last` of the wound c - d, held to 0 to
// kMaxWound: full wounds while d <= c - kMaxWound, then a falling run down to 1, then nothing.
std::int64_t sumOfWounds(std::int64_t c, std::int64_t first, std::int64_t last) {
    if (first > last) {
        return 0;
    }
    std::int64_t sum = 0;
    const std::int64_t fullEnd = std::min(last, c - kMaxWound);
    if (fullEnd >= first) {
        sum += (fullEnd - first + 1) * kMaxWound;
    }
    const std::int64_t runFirst = std::max(first, c - kMaxWound + 1);
    const std::int64_t runLast = std::min(last, c - 1);
    if (runLast >= runFirst) {
        // (c - runFirst) + ... + (c - runLast)
        sum += (runLast - runFirst + 1) * (2 * c - runFirst - runLast) / 2;
    }
    return sum;
}

// The sum of the wounds of a strike `force` (hit roll + str, held to 16 bits) over every
// defence roll. The defence is min(roll + con, cap): it rises with the roll until it stops at
// the 16-bit top.
std::int64_t woundsOfForce(std::int64_t force, const Fighter& defender) {
    const std::int64_t rolls = defenceRolls(defender);
    const std::int64_t cap = std::min(kTop, kTop + defender.con);
    const std::int64_t rising = std::min(rolls, cap - defender.con);
    std::int64_t sum = sumOfWounds(force - defender.con, 0, rising - 1);
    const std::int64_t atCap = std::clamp<std::int64_t>(force - cap, 0, kMaxWound);
    sum += (rolls - rising) * atCap;
    return sum;
}

// The exchanges one side needs on average to bring a life from `life` to below 0.
double exchangesToKill(double mean, std::int16_t life) {
    return (static_cast<double>(life) + 1) / mean;
}

}  // namespace

Fighter heroFighter(const Hero& hero) {
    return {hero.attack, hero.str, hero.def, hero.con, hero.curLive};
}

Fighter creatureFighter(const Creature& creature) {
    return {creature.attack, creature.str, creature.def, creature.con, creature.live};
}

std::int16_t strikeMargin(unsigned hitRoll, std::int16_t str, unsigned defenceRoll,
                          std::int16_t con) {
    const auto force = saturate<std::int16_t>(std::int64_t{saturate<std::int16_t>(hitRoll)} + str);
    const auto defence =
        saturate<std::int16_t>(std::int64_t{saturate<std::int16_t>(defenceRoll)} + con);
    return saturate<std::int16_t>(std::int64_t{defence} - force);
}

bool canWound(const Fighter& attacker, const Fighter& defender) {
    // The margin falls as the hit roll rises and rises with the defence roll.
    return attacker.attack >= 2 &&
           strikeMargin(attacker.attack - 1u, attacker.str, 0, defender.con) < 0;
}

bool fightCanEnd(const Fighter& hero, const Fighter& creature) {
    if (creature.life < 0 || hero.life < 0) {
        return true;  // the first exchange's end test ends it
    }
    return canWound(hero, creature) || (creature.life > 0 && canWound(creature, hero));
}

double meanWound(const Fighter& attacker, const Fighter& defender) {
    if (!canWound(attacker, defender)) {
        return 0;
    }
    double sum = 0;
    for (unsigned roll = 1; roll < attacker.attack; ++roll) {
        const std::int64_t force =
            saturate<std::int16_t>(std::int64_t{saturate<std::int16_t>(roll)} + attacker.str);
        sum += static_cast<double>(woundsOfForce(force, defender));
    }
    return sum /
           (static_cast<double>(attacker.attack) * static_cast<double>(defenceRolls(defender)));
}

double expectedExchanges(const Fighter& hero, const Fighter& creature) {
    return expectedExchanges(hero, creature, meanWound(hero, creature), meanWound(creature, hero));
}

double expectedExchanges(const Fighter& hero, const Fighter& creature, double heroWound,
                         double creatureWound) {
    if (!fightCanEnd(hero, creature)) {
        return std::numeric_limits<double>::infinity();
    }
    if (creature.life < 0 || hero.life < 0) {
        return 1;
    }
    double exchanges = std::numeric_limits<double>::infinity();
    if (canWound(hero, creature)) {
        exchanges = exchangesToKill(heroWound, creature.life);
    }
    if (creature.life > 0 && canWound(creature, hero)) {
        exchanges = std::min(exchanges, exchangesToKill(creatureWound, hero.life));
    }
    return exchanges;
}

}  // namespace vrdol
