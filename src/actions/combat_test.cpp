/*
 * Plays fights against a scripted console and checks the exact transcript, the ranges asked of the
 * random source and the records left behind. A World holds the console, the game and one room; a
 * test queues draws, sets up hero and creatures, then calls fight or creatureAttacks. Draws are
 * used up in order: a strike takes a hit roll and, unless that is 0, a defence roll, so one draw
 * more or less shifts everything after it. Once the script runs out, draws give 0. Creatures and
 * loot are pushed at the front of their lists, which decides who is found first and how loot is
 * ordered.
 */
#include "actions/combat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "fake_console.h"
#include "test_records.h"
#include "world/lists.h"

namespace vrdol {
namespace {

// What creatureAttacks writes before the fight for a creature named Vlk. A number in braces marks
// a change of colour and appears once for a run of lines in the same colour; {KEY} marks the wait
// for a key.
const std::string kAnnouncement =
    "\n{15}Utoci na tebe {14}Vlk\n\n{9}Pro pokracovani stiskni libovolnou klavesu...\n{KEY}";

// The hero in one room, in a game in progress; the random draws are scripted.
struct World {
    // Must stay declared before game, which is built from a reference to it.
    FakeConsole console;
    Game game{console};
    // Points at the room inside the game's list, not at the local it was moved from.
    Room* room = nullptr;

    // The draws are the results that random hands out, first to last. Hero figures not set here
    // stay at 0, so unless a test gives him an attack, the hero draws random(0) and misses.
    explicit World(std::vector<unsigned> draws = {}) : console({}, std::move(draws), 0) {
        Room start;
        start.name = "Jeskyne";
        room = &pushRoom(std::move(start), game.roomList);
        Hero& hero = game.hero;
        hero.room = room;
        hero.name = "Bohous";
        hero.live = 20;
        hero.curLive = 20;
        // Starts as true so that a test can see whether a fight cleared it.
        game.gameRunning = true;
    }

    Hero& hero() { return game.hero; }

    // Puts a creature at the front of the room's creatures.
    Creature& addCreature(const std::string& name, int live, std::uint16_t attack = 0,
                          std::int16_t str = 0, std::uint16_t def = 0, std::int16_t con = 0) {
        // Fields without a parameter, such as exp, agr, isEnd and loot, are set through the
        // returned reference. That reference must not be used after a fight that kills the
        // creature, because the record is then erased from the room.
        Creature creature;
        creature.name = keepText(name);
        creature.live = static_cast<std::int16_t>(live);
        creature.attack = attack;
        creature.str = str;
        creature.def = def;
        creature.con = con;
        return pushCreature(std::move(creature), room->creatures);
    }
};

std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// A part of a name, a name with a trailing space and an empty name all fail to match, so the whole
// name has to agree. The wolf's life and the hero's must stay untouched.
TEST(Combat, NoSuchCreatureIsRefusedWithoutADraw) {
    for (const char* name : {"Medved", "Vl", "Vlk ", ""}) {
        SCOPED_TRACE(testing::Message() << "name '" << name << "'");
        World world;
        world.addCreature("Vlk", 5, 3);
        fight(world.game, name);
        EXPECT_EQ(world.console.transcript,
                  "{4}Potvora bohuzel v teto mistnosti neni, nemuzes ji zmlatit\n");
        EXPECT_TRUE(world.console.drawRanges.empty());
        EXPECT_EQ(world.room->creatures.front().live, 5);
        EXPECT_EQ(world.hero().curLive, 20);
    }
}

// Misses, wounds and strikes that the defence stops, both ways, until the creature falls.
TEST(Combat, AFightToTheCreaturesDeathDropsItsLoot) {
    // One group of draws for each exchange. In the first the hero misses with 0, then the wolf
    // hits with 3 against a defence roll of 0. In the last the wolf falls to the hero's strike, so
    // no draws for its own follow.
    World world({0, 3, 0, /**/ 3, 2, 0, /**/ 1, 4, 1, 0, /**/ 9, 0});
    Hero& hero = world.hero();
    hero.attack = 10;
    hero.str = 2;
    hero.def = 3;
    hero.con = 2;
    hero.exp = 5;
    // Life 3, attack 4, str 1, def 5, con 1. Its life goes 3, 1, 1, -9 over the four exchanges.
    Creature& wolf = world.addCreature("Vlk", 3, 4, 1, 5, 1);
    wolf.exp = 7;
    pushItem(makeItem("Kozesina"), wolf.loot);
    pushItem(makeItem("Kamen"), world.room->items);
    // Taken with the wolf already in the room, so the kill must lower it by exactly one.
    const long creaturesBefore = countRecords(world.game.roomList, world.game.hero).creatures;

    fight(world.game, "vlk");

    EXPECT_EQ(world.console.transcript,
              "{14}netrefil ses\n"          // hero's roll 0
              "{9}Bohous zranen (-2)\n"     // 1+3 against 0+2
              "potvora zranena (-2)\n"      // 3+2 against 2+1
              "{14}potvora se netrefila\n"  // creature's roll 0
                                            // 1+2 against 4+1, 1+1 against 0+2: nothing
              "{9}potvora zranena (-10)\n"  // 9+2 against 0+1; the creature is at -9
              "{14}Potvora je mrtva\n"
              "{9}Z potvory vypadly predmety\n");
    // The hit roll's range is the striker's attack and the defence roll's is the other side's def.
    // The first exchange asks for 10 (a miss, so no defence roll), then 4 and 3; the third has two
    // hits and asks for 10, 5, 4, 3.
    const std::vector<unsigned> ranges = {10, 4, 3, 10, 5, 4, 10, 5, 4, 3, 10, 5};
    EXPECT_EQ(world.console.drawRanges, ranges);
    EXPECT_EQ(hero.curLive, 18);
    EXPECT_EQ(hero.exp, 12);
    EXPECT_TRUE(world.room->creatures.empty());
    EXPECT_EQ(countRecords(world.game.roomList, world.game.hero).creatures, creaturesBefore - 1);
    EXPECT_EQ(itemNames(world.room->items), "Kamen;Kozesina;");
    EXPECT_TRUE(world.game.gameRunning);
}

// A creature at exactly 0 never strikes back; the fight goes on until it is below 0.
TEST(Combat, ACreatureAtZeroLifeDiesOnlyBelowZero) {
    // Two misses, then a hit roll of 1 against a defence of 0, which takes the rat from 0 to -1.
    // With attack 50 and str 20 the rat could wound, so its silence comes from its life of 0; no
    // range of 50 is drawn.
    World world({0, 0, 1, 0});
    world.hero().attack = 3;
    Creature& rat = world.addCreature("Krysa", 0, 50, 20);
    rat.exp = 4;

    fight(world.game, "Krysa");

    EXPECT_EQ(world.console.transcript,
              "{14}netrefil ses\nnetrefil ses\n{9}potvora zranena (-1)\n{14}Potvora je mrtva\n");
    const std::vector<unsigned> ranges = {3, 3, 3, 0};
    EXPECT_EQ(world.console.drawRanges, ranges);
    EXPECT_EQ(world.hero().exp, 4);
    EXPECT_TRUE(world.room->creatures.empty());
    EXPECT_TRUE(world.room->items.empty());
}

// The first of two same-named creatures is fought; below 0 at the start, it falls at once.
TEST(Combat, TheFirstSameNamedCreatureIsFoughtAndFallsAfterOneExchange) {
    World world;
    world.addCreature("Vlk", 100, 10, 10);
    // Pushed last and so first in the list: this is the one that "VLK" finds, as letter case does
    // not count. With its life below 0 the fight is allowed to start although the hero has no
    // attack, and his miss completes the one exchange.
    world.addCreature("vlk", -1, 10, 10);

    fight(world.game, "VLK");

    EXPECT_EQ(world.console.transcript, "{14}netrefil ses\nPotvora je mrtva\n");
    ASSERT_FALSE(world.room->creatures.empty());
    EXPECT_EQ(world.room->creatures.front().live, 100);
    EXPECT_EQ(std::next(world.room->creatures.begin()), world.room->creatures.end());
}

TEST(Combat, TheHeroDies) {
    // The hero misses, then the giant strikes with 4 + 5 = 9 against 0, which takes the hero from
    // 1 to -8.
    World world({0, 4, 0});
    Hero& hero = world.hero();
    hero.curLive = 1;
    hero.attack = 2;
    hero.exp = 3;
    Creature& giant = world.addCreature("Obr", 50, 10, 5);
    giant.exp = 100;

    fight(world.game, "obr");

    EXPECT_EQ(world.console.transcript,
              "{14}netrefil ses\n{9}Bohous zranen (-9)\n{14}Jsi mrtvy, hra konci\n");
    const std::vector<unsigned> ranges = {2, 10, 0};
    EXPECT_EQ(world.console.drawRanges, ranges);
    EXPECT_EQ(hero.curLive, -8);
    EXPECT_EQ(hero.exp, 3);
    ASSERT_FALSE(world.room->creatures.empty());
    EXPECT_EQ(world.room->creatures.front().live, 50);
    // fight leaves gameRunning alone when the hero dies; it clears the flag after the kill of a
    // creature with isEnd set.
    EXPECT_TRUE(world.game.gameRunning);
}

// At exactly 0 the hero fights on; felling the creature then is still the hero's death.
TEST(Combat, AHeroAtZeroLifeLosesEvenWhenTheCreatureFalls) {
    // First exchange: the hero wounds by 1 (dragon 2 to 1) and the dragon by 3 (hero 3 to 0). As 0
    // is not below 0, a second follows, in which the hero wounds by 5 and the dragon ends at -4.
    // The hero's life is tested before the kill is rewarded, so the experience, the loot and the
    // end flag set below must all have no effect.
    World world({1, 0, 3, 0, 5, 0});
    Hero& hero = world.hero();
    hero.curLive = 3;
    hero.attack = 10;
    Creature& dragon = world.addCreature("Drak", 2, 10);
    dragon.isEnd = true;
    dragon.exp = 100;
    pushItem(makeItem("Koruna"), dragon.loot);

    fight(world.game, "Drak");

    EXPECT_EQ(world.console.transcript,
              "{9}potvora zranena (-1)\nBohous zranen (-3)\npotvora zranena (-5)\n"
              "{14}Jsi mrtvy, hra konci\n");
    EXPECT_EQ(hero.curLive, 0);
    EXPECT_EQ(hero.exp, 0);
    ASSERT_FALSE(world.room->creatures.empty());
    EXPECT_EQ(world.room->creatures.front().live, -4);
    EXPECT_TRUE(world.room->items.empty());
    EXPECT_TRUE(world.game.gameRunning);
}

TEST(Combat, KillingTheGoalCreatureWins) {
    // A hit roll of 7 against a defence of 0 takes the dragon from 5 to -2 before it can strike.
    World world({7, 0});
    Hero& hero = world.hero();
    hero.attack = 10;
    Creature& dragon = world.addCreature("Drak", 5, 10);
    dragon.isEnd = true;
    dragon.exp = 100;
    pushItem(makeItem("Koruna"), dragon.loot);
    pushItem(makeItem("Stit"), dragon.loot);

    fight(world.game, "drak");

    EXPECT_EQ(world.console.transcript,
              "{9}potvora zranena (-7)\n{14}Potvora je mrtva\n{9}Z potvory vypadly predmety\n");
    EXPECT_FALSE(world.game.gameRunning);
    EXPECT_EQ(hero.exp, 100);
    EXPECT_TRUE(world.room->creatures.empty());
    // Stit was pushed last and so stands first in the loot; the move into the room keeps that
    // order.
    EXPECT_EQ(itemNames(world.room->items), "Stit;Koruna;");
}

// Decided before the first exchange: a fight in which neither side can ever wound the other
// gets its line at once, with no draw at all; the creature stays as it was.
TEST(Combat, AFightThatCannotEndIsNotFought) {
    struct Case {
        const char* what;
        std::uint16_t heroAttack;
        std::int16_t heroCon;
        int live;
        std::uint16_t attack;
        std::int16_t con;
    };
    // In the first two cases the creature could wound with its attack of 10, but at life 0 it gets
    // no strike. In the last the hero's best strike is 4 against a defence of at least 4, and the
    // creature's is 10 against at least 10; a margin of 0 does not wound.
    const Case cases[] = {
        {"no attack against a creature at exactly 0 life", 0, 0, 0, 10, 0},
        {"an attack of 1 only ever rolls a miss", 1, 0, 0, 10, 0},
        {"two sides without attack", 0, 0, 10, 0, 0},
        {"defences that always at least equal the strikes", 5, 10, 10, 11, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        world.hero().attack = c.heroAttack;
        world.hero().con = c.heroCon;
        world.addCreature("Stin", c.live, c.attack, 0, 0, c.con);

        fight(world.game, "Stin");

        EXPECT_EQ(world.console.transcript, "{14}Boj nema konce, potvora se stahla\n");
        EXPECT_TRUE(world.console.drawRanges.empty());
        ASSERT_FALSE(world.room->creatures.empty());
        EXPECT_EQ(world.room->creatures.front().live, c.live);
        EXPECT_EQ(world.hero().curLive, 20);
        EXPECT_TRUE(world.game.gameRunning);
    }
}

// A fight that can end is fought on, up to a safety limit of 100,000 exchanges.
TEST(Combat, AFightThatCanEndIsFoughtUpToTheSafetyLimit) {
    {
        // With the creature at 0 and never striking, each miss costs a single draw. So the 1 falls
        // in exchange 100,000, the last one allowed, and its defence roll is the 0 given after the
        // script's end.
        std::vector<unsigned> draws(99999, 0);
        draws.push_back(1);
        World world(draws);
        world.hero().attack = 2;
        world.addCreature("Stin", 0);

        fight(world.game, "Stin");

        EXPECT_EQ(world.console.transcript, "{14}" + repeat("netrefil ses\n", 99999) +
                                                "{9}potvora zranena (-1)\n{14}Potvora je mrtva\n");
        EXPECT_TRUE(world.room->creatures.empty());
    }
    {
        World world;  // every draw 0: the hero, who could wound, misses every time
        world.hero().attack = 2;
        world.addCreature("Stin", 0);

        fight(world.game, "Stin");

        // The closing line has no colour mark of its own because it shares the colour of the
        // misses before it.
        EXPECT_EQ(world.console.transcript, "{14}" + repeat("netrefil ses\n", 100000) +
                                                "Boj nema konce, potvora se stahla\n");
        ASSERT_FALSE(world.room->creatures.empty());
        EXPECT_TRUE(world.game.gameRunning);
    }
}

// Values beyond signed 16 bits stop at its ends instead of wrapping round; the largest attack
// still draws from its whole range.
TEST(Combat, StrikesAndLivesSaturate) {
    {
        // The roll of 65534 counts as 32767 and stays there when str is added. Against a defence
        // of 0 - 32768 the margin would be -65535 and stops at -32768; the life of -100 stops at
        // the same end.
        World world({65534, 0});
        Hero& hero = world.hero();
        hero.attack = 65535;
        hero.str = 32767;
        // Room for 10 more points, while the golem brings 1000.
        hero.exp = std::numeric_limits<std::int32_t>::max() - 10;
        Creature& golem = world.addCreature("Golem", -100, 0, 0, 0, -32768);
        golem.exp = 1000;

        fight(world.game, "Golem");

        const std::vector<unsigned> ranges = {65535, 0};
        EXPECT_EQ(world.console.drawRanges, ranges);
        EXPECT_EQ(world.console.transcript, "{9}potvora zranena (-32768)\n{14}Potvora je mrtva\n");
        EXPECT_EQ(hero.exp, std::numeric_limits<std::int32_t>::max());
    }
    {
        // A hit roll above 32767 counts as 32767, not as a wrapped-round negative strike.
        World world({0, 40000, 0});
        Hero& hero = world.hero();
        // A life already below 0 lets the fight start although the hero has no attack. After his
        // miss the golem still strikes, since its own life is above 0, and -100 - 32767 stops at
        // -32768.
        hero.curLive = -100;
        world.addCreature("Golem", 10, 65535);

        fight(world.game, "Golem");

        EXPECT_EQ(world.console.transcript,
                  "{14}netrefil ses\n{9}Bohous zranen (-32767)\n{14}Jsi mrtvy, hra konci\n");
        EXPECT_EQ(hero.curLive, -32768);
    }
}

TEST(Combat, NegativeExperienceSaturatesToo) {
    World world({1, 0});
    world.hero().attack = 2;
    // One above the lowest value, so adding -5 would pass it by 4.
    world.hero().exp = std::numeric_limits<std::int32_t>::min() + 1;
    world.addCreature("Skritek", 0).exp = -5;
    fight(world.game, "Skritek");
    EXPECT_EQ(world.hero().exp, std::numeric_limits<std::int32_t>::min());
}

// The roll comes before the test for an empty list, so a turn uses up one draw with or without
// creatures. Swapping the two would shift the results of all later draws.
TEST(CreatureAttacks, DrawsEveryTurnEvenInAnEmptyRoom) {
    World world;
    creatureAttacks(world.game, world.room->creatures);
    EXPECT_EQ(world.console.drawRanges, std::vector<unsigned>{100});
    EXPECT_EQ(world.console.transcript, "");
    EXPECT_EQ(world.console.keyWaits, 0);
}

TEST(CreatureAttacks, AttacksWhenTheRollIsBelowAggression) {
    struct Case {
        std::uint16_t agr;
        unsigned roll;
        bool attacks;
    };
    // The roll must be strictly below agr: 0 never attacks, and 100 or more always does, as
    // random(100) gives 99 at most.
    const Case cases[] = {
        {0, 0, false},   {1, 0, true},    {1, 1, false},   {50, 49, true},
        {50, 50, false}, {100, 99, true}, {300, 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "agr " << c.agr << " roll " << c.roll);
        World world({c.roll});
        // A life of -1 ends the fight after the hero's one miss, which keeps the transcript short
        // and the draws at two.
        world.addCreature("Vlk", -1).agr = c.agr;
        creatureAttacks(world.game, world.room->creatures);
        if (c.attacks) {
            EXPECT_EQ(world.console.transcript,
                      kAnnouncement + "{14}netrefil ses\nPotvora je mrtva\n");
            EXPECT_EQ(world.console.drawRanges, (std::vector<unsigned>{100, 0}));
        } else {
            EXPECT_EQ(world.console.transcript, "");
            EXPECT_EQ(world.console.drawRanges, std::vector<unsigned>{100});
            EXPECT_FALSE(world.room->creatures.empty());
        }
    }
}

TEST(CreatureAttacks, OnlyTheFirstCreatureAttacks) {
    World world({0});
    world.addCreature("Vlk", 5).agr = 100;
    // Added last, so the rat stands in front and its agr of 0 is the one compared. The wolf behind
    // it would attack on the same roll of 0 but is not asked.
    world.addCreature("Krysa", 5).agr = 0;
    creatureAttacks(world.game, world.room->creatures);
    EXPECT_EQ(world.console.transcript, "");
    EXPECT_EQ(world.console.drawRanges, std::vector<unsigned>{100});
}

// The announcement, then one key press (not a typed line), then a whole fight.
TEST(CreatureAttacks, AnnouncesWaitsForAKeyAndFights) {
    // The 10 is below the wolf's agr of 50 and starts the attack. Then the hero misses, the wolf
    // wounds by 2, and the hero's 4 against 0 takes the wolf from 1 to -3.
    World world({10, 0, 2, 0, 4, 0});
    // A typed line waits beside the single key press; the attack must use up the key and leave the
    // line for the next command.
    world.console.lines = {"rozhledni se"};
    world.console.keys = 1;
    Hero& hero = world.hero();
    hero.attack = 5;
    Creature& wolf = world.addCreature("Vlk", 1, 3);
    wolf.agr = 50;
    wolf.exp = 9;

    creatureAttacks(world.game, world.room->creatures);

    EXPECT_EQ(world.console.transcript, kAnnouncement +
                                            "{14}netrefil ses\n"
                                            "{9}Bohous zranen (-2)\n"
                                            "potvora zranena (-4)\n"
                                            "{14}Potvora je mrtva\n");
    const std::vector<unsigned> ranges = {100, 5, 3, 0, 5, 0};
    EXPECT_EQ(world.console.drawRanges, ranges);
    EXPECT_EQ(world.console.keyWaits, 1);
    EXPECT_EQ(world.console.keys, 0);
    EXPECT_EQ(world.console.lines.size(), 1u);
    EXPECT_EQ(hero.curLive, 18);
    EXPECT_EQ(hero.exp, 9);
    EXPECT_TRUE(world.room->creatures.empty());
}

}  // namespace
}  // namespace vrdol
