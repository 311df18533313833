// Fights the author may not have meant, judged with the game's own reading of the combat rules:
// creatures nobody can kill, attacks that can never end, fights that last for ages.
#include "checker/fights.h"

#include <cmath>
#include <string>

#include "actions/fight_odds.h"
#include "actions/saturate.h"
#include "checker/finding.h"
#include "checker/load_check.h"
#include "world/game.h"

namespace vrdol {

namespace {

// A fight the player would sit through is long when it takes more exchanges than this.
constexpr int kLongFight = 10000;

// The hero of a new game: the file's values, no equipment, full life.
Fighter startingHero(const Hero& hero) {
    Fighter start = heroFighter(hero);
    start.life = hero.live;
    return start;
}

// The strongest the hero could ever strike: the starting values with the attack and strength
// bonuses of every item of the world that can be held, worn or drunk, all at once (more than
// the slots allow, so a creature this hero cannot wound nobody can).
Fighter strongestHero(const Hero& hero, const FightSurvey& survey) {
    Fighter strongest = startingHero(hero);
    strongest.attack = saturate<std::uint16_t>(hero.attack + survey.attack);
    strongest.str = saturate<std::int16_t>(hero.str + survey.str);
    return strongest;
}

std::string agrText(std::uint16_t agr) {
    return "(AGR " + std::to_string(agr) + ")";
}

void checkCreature(const CheckedWorld& world, const FightSurvey::Foe& creature,
                   const Fighter& start, const Fighter& strongest, std::vector<Finding>& findings) {
    const auto position = [&world, &creature] { return positionOf(world, creature.creature); };
    const Fighter& foe = creature.fighter;
    const auto name = [&creature] { return inQuotes(creature.creature->name); };
    // A statue nobody fights does no harm; a goal or an attacker nobody can kill does.
    if ((creature.isEnd || creature.agr > 0) && foe.life >= 0 && !canWound(strongest, foe)) {
        addFinding(findings, position(), SEVERITY_WARNING,
                   "potvora " + name() +
                       (creature.isEnd ? " je cil, ale"
                                       : " utoci sama " + agrText(creature.agr) + ", ale") +
                       " zabit nejde: hrdina ji nezrani ani se vsemi predmety sveta (jeho "
                       "nejsilnejsi uder nepresahne jeji CON " +
                       std::to_string(foe.con) + ")");
    }
    if (!fightCanEnd(start, foe)) {
        if (creature.agr > 0) {
            addFinding(findings, position(), SEVERITY_WARNING,
                       "potvora " + name() + " utoci sama " + agrText(creature.agr) +
                           ", ale jeji boj s hrdinou nema konce: s hodnotami, se kterymi hrdina "
                           "zacina, nezrani on ji ani ona jeho; hra boj hned ukonci (\"Boj nema "
                           "konce, potvora se stahla\") a potvora muze zautocit znovu");
        }
        return;
    }
    const double exchanges = expectedExchanges(start, foe);
    if (exchanges > kLongFight) {
        addFinding(findings, position(), SEVERITY_WARNING,
                   "boj s potvorou " + name() +
                       " potrva s hodnotami, se kterymi hrdina zacina, v prumeru asi " +
                       std::to_string(std::llround(exchanges)) + " vymen uderu (vic nez " +
                       std::to_string(kLongFight) + "); hra ho po " +
                       std::to_string(kFightExchangeLimit) + " vymenach ukonci");
    }
}

}  // namespace

void surveyItem(const Item& item, FightSurvey& survey) {
    if (item.put >= Put::HAND) {  // held, worn or drunk
        survey.attack += item.attack;
        survey.str += std::max<std::int16_t>(item.str, 0);
    }
}

void surveyCreature(const Creature& creature, FightSurvey& survey) {
    survey.creatures.push_back(
        {&creature, creatureFighter(creature), creature.agr, creature.isEnd});
}

void checkFights(const CheckedWorld& world, const FightSurvey& survey,
                 std::vector<Finding>& findings) {
    const Fighter start = startingHero(world.hero);
    const Fighter strongest = strongestHero(world.hero, survey);
    for (const FightSurvey::Foe& creature : survey.creatures) {
        checkCreature(world, creature, start, strongest, findings);
    }
}

}  // namespace vrdol
