// The arithmetic of an item's bonuses on the hero: the order of the sums, the caps of current
// life against maximum life, healing that stays, and sums that stop at the fields' ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actions/item_handling.h"

namespace vrdol {
namespace {

struct Stats {
    int str, con, def, attack, live, curLive;
};

void setStats(Hero& hero, const Stats& s) {
    hero.str = static_cast<std::int16_t>(s.str);
    hero.con = static_cast<std::int16_t>(s.con);
    hero.def = static_cast<std::uint16_t>(s.def);
    hero.attack = static_cast<std::uint16_t>(s.attack);
    hero.live = static_cast<std::int16_t>(s.live);
    hero.curLive = static_cast<std::int16_t>(s.curLive);
}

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

TEST(Bonuses, AddAndTakeOffInOrderWithCapsAndSaturation) {
    struct Case {
        const char* what;
        bool add;  // addBonuses, else removeBonuses
        Stats hero, item, expected;
    };
    const Case cases[] = {
        {"healing stops at the maximum",
         true,
         {0, 0, 0, 0, 20, 10},
         {1, 2, 3, 4, 0, 15},
         {1, 2, 3, 4, 20, 20}},
        {"the maximum rises before the cap",
         true,
         {0, 0, 0, 0, 20, 10},
         {0, 0, 0, 0, 10, 15},
         {0, 0, 0, 0, 30, 25}},
        {"a lower maximum caps current life",
         true,
         {0, 0, 0, 0, 20, 20},
         {0, 0, 0, 0, -10, 0},
         {0, 0, 0, 0, 10, 10}},
        {"harm goes below 0",
         true,
         {0, 0, 0, 0, 20, 5},
         {0, 0, 0, 0, 0, -10},
         {0, 0, 0, 0, 20, -5}},
        {"taking off keeps the healing",
         false,
         {5, 5, 5, 5, 20, 20},
         {1, 2, 3, 4, 0, 15},
         {4, 3, 2, 1, 20, 20}},
        {"a lower maximum takes current life down",
         false,
         {0, 0, 0, 0, 30, 25},
         {0, 0, 0, 0, 10, 15},
         {0, 0, 0, 0, 20, 20}},
        {"current life under the new maximum stays",
         false,
         {0, 0, 0, 0, 30, 12},
         {0, 0, 0, 0, 10, 0},
         {0, 0, 0, 0, 20, 12}},
        {"taking off a negative maximum raises it",
         false,
         {0, 0, 0, 0, 10, 10},
         {0, 0, 0, 0, -10, 0},
         {0, 0, 0, 0, 20, 10}},
        {"sums stop at the upper ends",
         true,
         {32767, 32767, 65535, 65535, 32767, 32767},
         {1, 1, 1, 1, 1, 1},
         {32767, 32767, 65535, 65535, 32767, 32767}},
        {"signed sums stop at the lower ends",
         true,
         {-32768, -32768, 0, 0, -32768, -32768},
         {-1, -1, 0, 0, -1, -1},
         {-32768, -32768, 0, 0, -32768, -32768}},
        {"differences stop at the lower ends",
         false,
         {-32768, -32767, 3, 2, -32768, -32768},
         {1, 5, 5, 65535, 1, 0},
         {-32768, -32768, 0, 0, -32768, -32768}},
        {"differences stop at the upper ends",
         false,
         {32767, 32760, 0, 0, 32767, 0},
         {-32768, -32768, 0, 0, -1, 0},
         {32767, 32767, 0, 0, 32767, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero hero;
        setStats(hero, c.hero);
        const Item item = bonusItem(c.item);
        if (c.add) {
            addBonuses(hero, item);
        } else {
            removeBonuses(hero, item);
        }
        EXPECT_EQ(statsText(hero), statsText(c.expected));
    }
}

}  // namespace
}  // namespace vrdol
