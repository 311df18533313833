#include "actions/combat.h"

#include <cassert>
#include <cstdint>
#include <string>

#include "actions/fight_odds.h"
#include "actions/saturate.h"
#include "text/styles.h"
#include "world/lists.h"

namespace vrdol {

namespace {

// The outcome of one strike: a miss, or a hit with its margin; only a negative margin wounds.
struct Strike {
    bool hit = false;
    std::int16_t margin = 0;
};

// The attacker's hit roll, then (on a hit) the defender's defence roll.
Strike strike(Console& console, std::uint16_t attack, std::int16_t str, std::uint16_t def,
              std::int16_t con) {
    const unsigned roll = console.random(attack);
    if (roll == 0) {
        return {};
    }
    return {true, strikeMargin(roll, str, console.random(def), con)};
}

// Writes a wound line in light blue: `who` and `what`, then " (" and the negative margin and ")".
void writeWound(Console& console, std::string_view who, std::string_view what,
                std::int16_t margin) {
    styleSuccess(console);
    // The name on its own: a name cut inside a letter then shows without the stray half.
    console.write(who);
    console.write(what);
    console.write(" (");
    writeNumber(console, margin);
    writeLine(console, ")");
}

// The hero strikes the creature.
void heroStrikes(Game& game, Creature& creature) {
    const Strike blow =
        strike(game.console, game.hero.attack, game.hero.str, creature.def, creature.con);
    if (!blow.hit) {
        writeValueLine(game.console, "netrefil ses");
    } else if (blow.margin < 0) {
        addSaturating(creature.live, blow.margin);
        writeWound(game.console, "potvora", " zranena", blow.margin);
    }
}

// The creature strikes the hero.
void creatureStrikes(Game& game, const Creature& creature) {
    Hero& hero = game.hero;
    const Strike blow = strike(game.console, creature.attack, creature.str, hero.def, hero.con);
    if (!blow.hit) {
        writeValueLine(game.console, "potvora se netrefila");
    } else if (blow.margin < 0) {
        addSaturating(hero.curLive, blow.margin);
        writeWound(game.console, hero.name, " zranen", blow.margin);
    }
}

// Runs exchanges until a life is below 0; false when the fight was broken off instead.
bool exchangeBlows(Game& game, Creature& creature) {
    for (int exchange = 0; exchange < game.fightExchangeLimit; ++exchange) {
        heroStrikes(game, creature);
        if (creature.live > 0) {
            creatureStrikes(game, creature);
        }
        if (creature.live < 0 || game.hero.curLive < 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void fight(Game& game, std::string_view name) {
    Hero& hero = game.hero;
    assert(hero.room != nullptr);
    Creature* creature = findCreature(name, hero.room->creatures);
    if (creature == nullptr) {
        writeErrorLine(game.console, "Potvora bohuzel v teto mistnosti neni, nemuzes ji zmlatit");
        return;
    }
    // A fight in which neither side can ever wound the other is not fought at all.
    if (!fightCanEnd(heroFighter(hero), creatureFighter(*creature)) ||
        !exchangeBlows(game, *creature)) {
        writeValueLine(game.console, "Boj nema konce, potvora se stahla");
        return;
    }
    // A hero at 0 or below has lost, even when the creature fell in the same exchange.
    if (hero.curLive <= 0) {
        writeValueLine(game.console, "Jsi mrtvy, hra konci");
        return;
    }
    writeValueLine(game.console, "Potvora je mrtva");
    addSaturating(hero.exp, creature->exp);
    if (creature->isEnd) {
        game.gameRunning = false;
    }
    dropLoot(game, *creature, *hero.room);
}

bool creatureAttacks(Game& game, CreatureList& creatures) {
    const unsigned roll = game.console.random(100);
    if (creatures.empty() || roll >= creatures.front().agr) {
        return false;
    }
    // A copy: the fight may free the creature that bears the name.
    const std::string name(creatures.front().name);
    Console& console = game.console;
    writeLineEnd(console);
    writeLabel(console, "Utoci na tebe ");
    writeValueLine(console, name);
    writeLineEnd(console);
    writeSuccessLine(console, "Pro pokracovani stiskni libovolnou klavesu...");
    console.waitKey();
    fight(game, name);
    return true;
}

void dropLoot(Game& game, Creature& creature, Room& room) {
    if (!creature.loot.empty()) {
        appendItems(creature.loot, room.items);
        writeSuccessLine(game.console, "Z potvory vypadly predmety");
    }
    eraseCreature(creature, room.creatures);
}

}  // namespace vrdol
