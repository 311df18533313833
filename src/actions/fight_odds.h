// What a fight can come to, worked out from the two sides' numbers and the combat rules rather
// than by playing it: whether it can end at all, and how long it lasts on average.
#pragma once

#include <cstdint>

#include "world/model.h"

namespace vrdol {

// One side of a fight, as the combat rules read it.
struct Fighter {
    std::uint16_t attack = 0;  // a hit roll is random(attack); 0 misses
    std::int16_t str = 0;      // added to the hit roll
    std::uint16_t def = 0;     // a defence roll is random(def)
    std::int16_t con = 0;      // added to the defence roll
    std::int16_t life = 0;     // the fight ends when a life is below 0
};

// The hero as the fight sees it: current life, the statistics with every bonus applied.
Fighter heroFighter(const Hero& hero);

// A creature as the fight sees it.
Fighter creatureFighter(const Creature& creature);

// The margin of one strike that hit: the defence (defence roll + con) minus the strike (hit
// roll + str), each value held to signed 16 bits; a hit roll or defence roll above 32767 counts
// as 32767. Only a negative margin wounds, by that much.
std::int16_t strikeMargin(unsigned hitRoll, std::int16_t str, unsigned defenceRoll,
                          std::int16_t con);

// True when some strike of `attacker` wounds `defender`: its highest hit roll beats the lowest
// defence.
bool canWound(const Fighter& attacker, const Fighter& defender);

// True when the fight can end: a life is already below 0, the hero can wound the creature, or
// the creature (which strikes back only while its life is above 0) can wound the hero. A
// fight that cannot end would go on for ever, since a life that nothing lowers never changes.
bool fightCanEnd(const Fighter& hero, const Fighter& creature);

// The mean wound one strike of `attacker` gives `defender`, misses and parried strikes
// counted as 0, every hit roll and defence roll equally likely.
double meanWound(const Fighter& attacker, const Fighter& defender);

// The expected number of exchanges of the fight: for each side that can wound, the damage
// that brings the other's life below 0 divided by its mean wound per exchange, and the fight
// lasts as long as the quicker of the two. Infinity when the fight cannot end.
double expectedExchanges(const Fighter& hero, const Fighter& creature);

// The same with the mean wounds already known: `heroWound` is meanWound(hero, creature) and
// `creatureWound` meanWound(creature, hero).
double expectedExchanges(const Fighter& hero, const Fighter& creature, double heroWound,
                         double creatureWound);

}  // namespace vrdol
