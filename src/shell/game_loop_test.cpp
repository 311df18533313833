/*
 * Plays whole games with playGame on a scripted console and judges them by the transcript, the
 * ranges of the random draws and what is left of the world. Each case gives the typed lines, the
 * draws and the hero's life to a new LoopWorld, which builds three linked rooms and puts the hero
 * in "start". The order of the draw ranges shows when rooms were viewed and when attacks were
 * rolled, so it proves the order of steps within and between turns. Both ways out, the quit
 * sequence and the end of the game, must leave no record behind.
 */
#include "shell/game_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_console.h"
#include "test_records.h"
#include "world/lists.h"

namespace vrdol {
namespace {

// The game loop over a world built in memory: "start" with the doors "chodba" and "cil" and
// the wolf "vlk" (attacks on a roll below 50; its hit of 5 and strength 10 kill a hero of
// life 1), "chodba" with the goblin "skret" (always attacks, dies at once) and the goal "cil".
// The hero carries a potion that heals 50.
struct LoopWorld {
    // Must stay above `game`, which is built with a reference to it: members are constructed in
    // the order they are declared.
    FakeConsole console;
    Game game{console};

    LoopWorld(std::vector<std::string> lines, std::vector<unsigned> draws, int keys,
              std::int16_t life)
        : console(std::move(lines), std::move(draws), keys) {
        // The rooms that doors lead to are made first, because each Door of "start" takes the
        // address of its target; the records must therefore stay in place while more are pushed.
        Room& cil = pushRoom(Room{}, game.roomList);
        cil.name = "cil";
        cil.isEnd = true;
        Room& chodba = pushRoom(Room{}, game.roomList);
        chodba.name = "chodba";
        Creature skret;
        skret.name = "skret";
        skret.agr = 100;
        skret.live = -1;
        pushCreature(std::move(skret), chodba.creatures);
        Room& start = pushRoom(Room{}, game.roomList);
        start.name = "start";
        start.doors = {Door{"chodba", &chodba}, Door{"cil", &cil}};
        Creature vlk;
        vlk.name = "vlk";
        vlk.agr = 50;
        vlk.live = 5;
        vlk.attack = 10;
        vlk.str = 10;
        pushCreature(std::move(vlk), start.creatures);
        Item potion;
        potion.name = "lektvar";
        potion.put = Put::DRINK;
        potion.curLive = 50;
        pushItem(std::move(potion), game.hero.inventory);
        game.hero.name = "Hrdina";
        game.hero.live = 20;
        // Set apart from `live`, since the loop's end test looks at curLive alone: with 0 the game
        // is over after a turn unless that turn heals the hero.
        game.hero.curLive = life;
        game.hero.room = &start;
        // Without this the end test would stop every case after its first turn.
        game.gameRunning = true;
    }
};

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    // The search resumes one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

struct LoopCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<unsigned> draws;
    int keys;
    std::int16_t life;
    std::vector<unsigned> drawRanges;  // the room views' 101 and the turns' 100 show the order
    // How many commands were asked for; 0 means the game ended before the player had a say.
    std::size_t prompts;
    const char* seen;    // a text the run must show
    const char* ending;  // how the transcript ends
};

// The two endings tell the ways out apart: a finished game releases the world and then waits for a
// key, while the quit sequence ends with its own pause and playGame returns at once.
const char* const kEndOfGame = "Odstranuji herni data...ok{KEY}";
const char* const kQuit = "\n{9}Dekuji za hrani hry\n\n{15}Odstranuji herni data...ok{PAUSE 1000}";

TEST(PlayGame, PlaysTurnsUntilTheGameEnds) {
    // In the first case the ranges read: 101 for the opening view, 100 for the first attack roll,
    // 101 for the view that "l" asks for, then 100 for each of the two remaining turns. In the
    // goal room case no second 100 follows the move, because the end test comes before the next
    // attack. A roll of 99 is not below the wolf's 50, so it leaves the hero alone; a roll of 0
    // starts the fight.
    const LoopCase cases[] = {
        {"an empty line is a whole turn",
         {"l", "", "konec"},
         {0, 99, 0, 99, 99},
         0,
         10,
         {101, 100, 101, 100, 100},
         3,
         "",
         kQuit},
        {"the hero killed at the turn's start reads no command: the game ends",
         {"pouzij lektvar", "konec"},
         {0, 0, 0, 5, 0},
         1,
         1,
         {101, 100, 0, 10, 0},
         0,
         "Jsi mrtvy, hra konci\n",
         kEndOfGame},
        {"a hero without life whom nothing attacks drinks and plays on",
         {"pouzij lektvar", "konec"},
         {0, 99, 99},
         0,
         0,
         {101, 100, 100},
         2,
         "Vypil jsi lahvicku\n",
         kQuit},
        {"a hero without life plays one turn",
         {"", "konec"},
         {0, 99},
         0,
         0,
         {101, 100},
         1,
         "",
         kEndOfGame},
        {"the goal room ends the game before the next attack",
         {"jdi cil", "konec"},
         {0, 99, 0},
         0,
         10,
         {101, 100, 101},
         1,
         "Jsi v mistnosti {14}cil\n",
         kEndOfGame},
        {"after a move the new room's creature attacks",
         {"jdi chodba", "konec"},
         {0, 99, 0, 0, 0},
         1,
         10,
         {101, 100, 101, 100, 0},
         2,
         "Utoci na tebe {14}skret\n",
         kQuit},
        {"the end of the input quits",
         {},
         {0, 99},
         0,
         10,
         {101, 100},
         1,
         "Co chces delat? {7}{EOF}\n",
         kQuit},
    };
    for (const LoopCase& c : cases) {
        {
            // A new world for each case, since playGame releases the rooms and the hero's items
            // before it returns.
            LoopWorld world(c.lines, c.draws, c.keys, c.life);
            playGame(world.game);
            const std::string& transcript = world.console.transcript;
            EXPECT_TRUE(transcript.starts_with("{CLEAR}{15}Jsi v mistnosti {14}start\n"))
                << "case " << c.name << "\n"
                << transcript;
            EXPECT_EQ(world.console.drawRanges, c.drawRanges) << "case " << c.name;
            EXPECT_EQ(countOf(transcript, "Co chces delat? "), c.prompts) << "case " << c.name;
            EXPECT_NE(transcript.find(c.seen), std::string::npos) << "case " << c.name << "\n"
                                                                  << transcript;
            // Matching the very end also proves that nothing is written, and no key awaited, after
            // the quit sequence.
            EXPECT_TRUE(transcript.ends_with(c.ending)) << "case " << c.name << "\n" << transcript;
            // Checked after both endings: on quitting, the quit sequence does the release,
            // otherwise playGame itself.
            EXPECT_TRUE(world.game.roomList.empty()) << "case " << c.name;
            EXPECT_TRUE(world.game.hero.inventory.empty()) << "case " << c.name;
            EXPECT_EQ(countRecords(world.game.roomList, world.game.hero), RecordCounts{})
                << "case " << c.name;
        }
    }
}

}  // namespace
}  // namespace vrdol
