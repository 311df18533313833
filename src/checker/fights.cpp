// Fights the author may not have meant, judged with the game's own reading of the combat rules:
// creatures nobody can kill, attacks that can never end, fights that last for ages.
#include "checker/fights.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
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

// The mean wounds of the strikes between one hero and creature after creature. The hero's
// strike on a creature depends on only the creature's DEF and CON, the creature's strike on the
// hero on only its ATTACK and STR, and a world's creatures share few of either pair: each mean
// wound is kept by its pair in a small table, and worked out again only when its place last
// held another pair.
class WoundTable {
  public:
    explicit WoundTable(const Fighter& hero) : hero_(hero) {}

    // meanWound(hero, creature).
    double heroStrike(const Fighter& creature) {
        return kept(onCreatures_, creature.def, creature.con,
                    [&] { return meanWound(hero_, creature); });
    }
    // meanWound(creature, hero).
    double creatureStrike(const Fighter& creature) {
        return kept(onHero_, creature.attack, creature.str,
                    [&] { return meanWound(creature, hero_); });
    }

  private:
    struct Place {
        std::uint32_t pair = 0;
        bool known = false;
        double wound = 0;
    };
    static constexpr int kPlaceBits = 10;
    using Table = std::array<Place, std::size_t{1} << kPlaceBits>;

    template <class Work>
    static double kept(Table& table, std::uint16_t first, std::int16_t second, const Work& work) {
        const std::uint32_t pair = std::uint32_t{first} << 16 | static_cast<std::uint16_t>(second);
        Place& place = table[(pair * 0x9E3779B1u) >> (32 - kPlaceBits)];
        if (!place.known || place.pair != pair) {
            place = {pair, true, work()};
        }
        return place.wound;
    }

    Fighter hero_;
    Table onCreatures_{};
    Table onHero_{};
};

std::string agrText(std::uint16_t agr) {
    return "(AGR " + std::to_string(agr) + ")";
}

void checkCreature(const CheckedWorld& world, const FightSurvey::Foe& creature,
                   const Fighter& start, const Fighter& strongest, WoundTable& wounds,
                   std::vector<Finding>& findings) {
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
    const double exchanges =
        expectedExchanges(start, foe, wounds.heroStrike(foe), wounds.creatureStrike(foe));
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
    // Some kilobytes: on the heap, as the checker may run where the stack is small.
    const auto wounds = std::make_unique<WoundTable>(start);
    for (const FightSurvey::Foe& creature : survey.creatures) {
        checkCreature(world, creature, start, strongest, *wounds, findings);
    }
}

}  // namespace vrdol
