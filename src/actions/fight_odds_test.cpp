// What a fight can come to, checked against the combat rules played out roll by roll.
#include "actions/fight_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vrdol {
namespace {

Fighter fighter(std::uint16_t attack, std::int16_t str, std::uint16_t def, std::int16_t con,
                std::int16_t life = 10) {
    return {attack, str, def, con, life};
}

// Every hit roll against every defence roll, each pair equally likely, as the fight draws them.
double enumeratedMeanWound(const Fighter& attacker, const Fighter& defender) {
    const unsigned defenceRolls = std::max<unsigned>(defender.def, 1);
    double sum = 0;
    for (unsigned roll = 1; roll < attacker.attack; ++roll) {
        for (unsigned defence = 0; defence < defenceRolls; ++defence) {
            const std::int16_t margin = strikeMargin(roll, attacker.str, defence, defender.con);
            sum += margin < 0 ? -static_cast<double>(margin) : 0;
        }
    }
    return sum / (static_cast<double>(std::max<unsigned>(attacker.attack, 1)) * defenceRolls);
}

TEST(FightOdds, MeanWoundIsTheRulesPlayedOutOverEveryRoll) {
    struct Case {
        const char* what;
        Fighter attacker, defender;
    };
    const Case cases[] = {
        {"no attack", fighter(0, 5, 0, 0), fighter(0, 0, 3, 0)},
        {"ordinary numbers", fighter(10, 2, 0, 0), fighter(0, 0, 10, 5)},
        {"strikes that never beat the defence", fighter(5, 0, 0, 0), fighter(0, 0, 1, 4)},
        {"a negative constitution", fighter(7, -3, 0, 0), fighter(0, 0, 12, -20)},
        {"no defence draw", fighter(30, 0, 0, 0), fighter(0, 0, 0, 3)},
        {"hit rolls held at 32767", fighter(65535, 0, 0, 0), fighter(0, 0, 2, 0)},
        {"strength held at the top", fighter(300, 32767, 0, 0), fighter(0, 0, 40, -32768)},
        {"defence rolls held at 32767", fighter(3, 32767, 0, 0), fighter(0, 0, 65535, 0)},
        {"defence held at the top by its constitution", fighter(4, 32767, 0, 0),
         fighter(0, 0, 600, 32500)},
        {"margins held at -32768", fighter(50, 32767, 0, 0), fighter(0, 0, 3, -32768)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double expected = enumeratedMeanWound(c.attacker, c.defender);
        EXPECT_NEAR(meanWound(c.attacker, c.defender), expected, 1e-9 * std::max(1.0, expected));
        EXPECT_EQ(canWound(c.attacker, c.defender), expected > 0);
    }
}

TEST(FightOdds, AFightCanEndExactlyWhenALifeCanFallBelowZero) {
    struct Case {
        const char* what;
        Fighter hero, creature;
        bool canEnd;
    };
    const Case cases[] = {
        {"the hero's best roll beats the lowest defence by 1", fighter(2, 0, 0, 0),
         fighter(0, 0, 5, 0, 0), true},
        {"the hero's best roll only equals it", fighter(2, 0, 0, 0), fighter(0, 0, 5, 1, 0), false},
        {"a creature at exactly 0 life never strikes back", fighter(0, 0, 0, 0),
         fighter(100, 50, 0, 0, 0), false},
        {"a creature above 0 life that can wound", fighter(0, 0, 0, 0), fighter(100, 50, 0, 0, 1),
         true},
        {"a creature already below 0", fighter(0, 0, 0, 0), fighter(0, 0, 0, 0, -1), true},
        {"a hero already below 0", fighter(0, 0, 0, 0, -1), fighter(0, 0, 0, 0, 5), true},
        {"two sides without attack", fighter(0, 0, 0, 0), fighter(0, 0, 0, 0, 5), false},
        {"strength makes up for a weak roll", fighter(2, 9, 0, 0), fighter(0, 0, 0, 9, 5), true},
        {"the best strikes only equal the lowest defences", fighter(3, 1, 0, 3),
         fighter(3, 1, 0, 3, 5), false},
        {"negative strength still wounds a weaker constitution", fighter(10, -20, 0, 0),
         fighter(0, 0, 0, -15, 0), true},
        {"sums held to 16 bits: the strongest strike ties the defence", fighter(32767, 32767, 0, 0),
         fighter(0, 0, 0, 32767, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fightCanEnd(c.hero, c.creature), c.canEnd);
        EXPECT_EQ(std::isinf(expectedExchanges(c.hero, c.creature)), !c.canEnd);
    }
}

TEST(FightOdds, ExpectedExchangesFollowTheQuickerSide) {
    // The hero's mean wound against DEF 10, CON 5 with ATTACK 10 is 0.2 (20 points of wound over
    // the 100 roll pairs), and LIVE 300 falls below 0 after 301 points: 1505 exchanges.
    const Fighter hero = fighter(10, 0, 0, 0, 20);
    const Fighter ogre = fighter(0, 0, 10, 5, 300);
    EXPECT_DOUBLE_EQ(meanWound(hero, ogre), 0.2);
    EXPECT_DOUBLE_EQ(expectedExchanges(hero, ogre), 1505);
    // A creature that strikes back kills the hero first: against CON 0 and no defence roll its
    // mean wound is 8.1 (rolls 1 to 9 plus STR 4, over 10 rolls), so 21 points take 21 / 8.1.
    const Fighter biter = fighter(10, 4, 10, 5, 300);
    EXPECT_DOUBLE_EQ(expectedExchanges(hero, biter), 21 / 8.1);
    // A life already below 0 ends the fight after its first exchange.
    EXPECT_EQ(expectedExchanges(hero, fighter(0, 0, 0, 0, -3)), 1);
}

}  // namespace
}  // namespace vrdol
