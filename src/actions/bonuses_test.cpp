// The arithmetic of an item's bonuses on the hero: the order of the sums, the caps of current
// life against maximum life, healing that stays, sums that stop at the fields' ranges, and
// taking off exactly what was added.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actions/item_handling.h"

namespace vrdol {
namespace {

// Plain ints hold the signed figures as well as the unsigned def and attack, so one table row can
// describe a hero, an item or an expected result.
struct Stats {
    int str, con, def, attack, live, curLive;
};

// The casts narrow each figure to its field's type, so a value outside that type's range, such as
// a def of -1, would arrive as another number (65535).
void setStats(Hero& hero, const Stats& s) {
    hero.str = static_cast<std::int16_t>(s.str);
    hero.con = static_cast<std::int16_t>(s.con);
    hero.def = static_cast<std::uint16_t>(s.def);
    hero.attack = static_cast<std::uint16_t>(s.attack);
    hero.live = static_cast<std::int16_t>(s.live);
    hero.curLive = static_cast<std::int16_t>(s.curLive);
}

// Fields of Item other than these six keep their defaults.
Item bonusItem(const Stats& s) {
    Item item;
    item.str = static_cast<std::int16_t>(s.str);
    item.con = static_cast<std::int16_t>(s.con);
    item.def = static_cast<std::uint16_t>(s.def);
    item.attack = static_cast<std::uint16_t>(s.attack);
    item.live = static_cast<std::int16_t>(s.live);
    item.curLive = static_cast<std::int16_t>(s.curLive);
    return item;
}

// One text for all six figures lets a single EXPECT_EQ compare them and print both sides when one
// differs. The order must match the overload for Stats.
std::string statsText(const Hero& hero) {
    return std::to_string(hero.str) + " " + std::to_string(hero.con) + " " +
           std::to_string(hero.def) + " " + std::to_string(hero.attack) + " " +
           std::to_string(hero.live) + " " + std::to_string(hero.curLive);
}

std::string statsText(const Stats& s) {
    return std::to_string(s.str) + " " + std::to_string(s.con) + " " + std::to_string(s.def) + " " +
           std::to_string(s.attack) + " " + std::to_string(s.live) + " " +
           std::to_string(s.curLive);
}

// Each case puts the item on, then takes it off again.
TEST(Bonuses, PutOnWithCapsAndLimitsAndTakenOffExactly) {
    struct Case {
        const char* what;
        // worn is expected after addBonuses and takenOff after removeBonuses. Where takenOff
        // differs from hero, it differs in curLive: healing, harm and capping outlast the item.
        Stats hero, item, worn, takenOff;
    };
    // The figures follow the order of Stats. In the second case live goes to 20 + 10 = 30 first,
    // so curLive 10 + 15 = 25 fits under it; with the item off, live is 20 again and pulls curLive
    // down to 20. In the last case the new maximum is -32768 + 32767 = -1, which takes curLive
    // from 0 to -1.
    const Case cases[] = {
        {"healing stops at the maximum and stays",
         {0, 0, 0, 0, 20, 10},
         {1, 2, 3, 4, 0, 15},
         {1, 2, 3, 4, 20, 20},
         {0, 0, 0, 0, 20, 20}},
        {"the maximum rises before the cap; a lower maximum takes current life down",
         {0, 0, 0, 0, 20, 10},
         {0, 0, 0, 0, 10, 15},
         {0, 0, 0, 0, 30, 25},
         {0, 0, 0, 0, 20, 20}},
        {"current life under the new maximum stays",
         {0, 0, 0, 0, 20, 12},
         {0, 0, 0, 0, 10, 0},
         {0, 0, 0, 0, 30, 12},
         {0, 0, 0, 0, 20, 12}},
        {"a lower maximum caps current life; taking it off raises the maximum only",
         {0, 0, 0, 0, 20, 20},
         {0, 0, 0, 0, -10, 0},
         {0, 0, 0, 0, 10, 10},
         {0, 0, 0, 0, 20, 10}},
        {"harm goes below 0 and stays",
         {0, 0, 0, 0, 20, 5},
         {0, 0, 0, 0, 0, -10},
         {0, 0, 0, 0, 20, -5},
         {0, 0, 0, 0, 20, -5}},
        {"at the upper limits nothing is added, so nothing is taken off",
         {32767, 32767, 65535, 65535, 32767, 32767},
         {100, 1, 100, 1, 100, 1},
         {32767, 32767, 65535, 65535, 32767, 32767},
         {32767, 32767, 65535, 65535, 32767, 32767}},
        {"at the lower limits likewise",
         {-32768, -32768, 0, 0, -32768, -32768},
         {-100, -1, 0, 0, -1, -1},
         {-32768, -32768, 0, 0, -32768, -32768},
         {-32768, -32768, 0, 0, -32768, -32768}},
        {"only what fitted below the limit comes off again",
         {32760, -32760, 65500, 65530, 32700, 20},
         {100, -100, 100, 100, 100, 0},
         {32767, -32768, 65535, 65535, 32767, 20},
         {32760, -32760, 65500, 65530, 32700, 20}},
        {"the largest bonuses on an empty hero",
         {-32768, -32768, 0, 0, -32768, 0},
         {32767, 32767, 65535, 65535, 32767, 0},
         {-1, -1, 65535, 65535, -1, -1},
         {-32768, -32768, 0, 0, -32768, -32768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero hero;
        setStats(hero, c.hero);
        // The result holds what really reached the fields, not the item's own figures: def 65500
        // with a bonus of 100 stops at 65535, so 35 comes off again. Subtracting the full 100
        // would leave 65435.
        const AppliedBonuses applied = addBonuses(hero, bonusItem(c.item));
        EXPECT_EQ(statsText(hero), statsText(c.worn));
        removeBonuses(hero, applied);
        EXPECT_EQ(statsText(hero), statsText(c.takenOff));
    }
}

// Two items in two slots: each one's own part comes off, whatever the other added.
TEST(Bonuses, EachSlotTakesOffWhatItsItemAdded) {
    Hero hero;
    Item shield = bonusItem({0, 0, 32767, 0, 0, 0});
    Item board = bonusItem({0, 0, 32767, 0, 0, 0});
    const AppliedBonuses first = addBonuses(hero, shield);
    const AppliedBonuses second = addBonuses(hero, board);
    // 2 * 32767 is one short of the 65535 top, so both bonuses fit whole.
    EXPECT_EQ(hero.def, 65534);
    // The item put on first also comes off first, so a removal must not rely on reverse order.
    removeBonuses(hero, first);
    EXPECT_EQ(hero.def, 32767);
    removeBonuses(hero, second);
    EXPECT_EQ(hero.def, 0);
}

}  // namespace
}  // namespace vrdol
