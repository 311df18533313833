// The shipped world, data/data.xml, played as a player would: from the menu's new game to
// victory, and to the hero's death. The random draws are scripted, so each run is exact; when a
// change to the world file breaks the route (a door, an item, a creature's strength), the
// run goes astray and these tests say where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_console.h"
#include "shell/game_loop.h"
#include "test_records.h"

namespace vrdol {
namespace {

// A room view, and a turn-start roll that no creature short of aggression 100 acts on.
constexpr unsigned kView = 0;
constexpr unsigned kCalm = 99;

struct Playthrough {
    FakeConsole console;
    Game game{console};
    WorldFolders folders{std::string(VRDOL_SOURCE_DIR) + "/", ""};
    int exitCode = -1;

    Playthrough(std::vector<std::string> typed, std::vector<unsigned> draws, int keys)
        : console(std::move(typed), std::move(draws), keys) {}

    void play() { exitCode = runProgram(game, folders); }
    const std::string& transcript() const { return console.transcript; }
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// True when `tail` is the teardown label, one dot per room, "ok" and the final key wait.
bool isTeardownLine(const std::string& tail) {
    const std::string label = "Odstranuji herni data";
    const std::string end = "ok{KEY}";
    if (!tail.starts_with(label) || !tail.ends_with(end)) {
        return false;
    }
    const std::string dots = tail.substr(label.size(), tail.size() - label.size() - end.size());
    return !dots.empty() && dots.find_first_not_of('.') == std::string::npos;
}

const std::string kGoalText =
    "Zvedáš Krystal a hora se zachvěje. Ze skal vytryskne voda a poteče dolů do Vrdolu. "
    "Vesnice je zachráněna!";

TEST(Walkthrough, TheShippedWorldCanBeWon) {
    // clang-format off
    const std::vector<std::string> typed = {
        "1", "Jirka",
        "jdi kovarna", "seber kladivo", "prava kladivo",  // hammer: attack 10, strength 3
        "jdi namesti", "jdi les",
        "t kozesina", "telo kozesina",                     // after the wolf: life 35 of 35
        "jdi dul", "jdi stola",
        "utoc skret",
        "zvedni mec", "prava mec",                         // sword: attack 14, strength 5
        "poloz kladivo",
        "t lektvar", "pouzij lektvar",                     // back to 35 after the goblin's -9
        "jdi propast", "jdi srdce",
        "seber krystal",                                   // after the giant's attack
    };
    const std::vector<unsigned> draws = {
        kView,                    // Namesti
        kCalm, kView,             // jdi kovarna
        kCalm, kCalm,             // seber, prava
        kCalm, kView,             // jdi namesti
        kCalm, kView,             // jdi les
        0,                        // the wolf (aggression 50) attacks
        9, 0, 0,                  // 9+3 against 0+1: wolf at 3; it misses
        9, 0,                     // 9+3 against 0+1: wolf at -8
        kCalm, kCalm, kView,      // t kozesina, telo kozesina, jdi dul
        kCalm, kView,             // jdi stola (the bat, aggression 25, stays calm)
        kCalm,                    // utoc skret (the goblin, aggression 70, stays calm)
        9, 0, 8, 0,               // goblin at 12; 3+8 against 0+2: Jirka at 26
        9, 0, 0,                  // goblin at 2; it misses
        9, 0,                     // goblin at -8
        kCalm, kCalm, kCalm, kCalm, kCalm,  // zvedni, prava, poloz, t, pouzij
        kCalm, kView,             // jdi propast
        kCalm, kView,             // jdi srdce
        5,                        // the giant (aggression 100) attacks
        13, 0, 0, 13, 0, 0, 13, 0, 0,  // 13+5 against 0+4 three times: giant at 10; it misses
        13, 0,                    // giant at -4
    };
    // clang-format on
    Playthrough run(typed, draws, 3);
    run.play();
    const std::string& screen = run.transcript();

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(occurrences(screen, "{4}"), 1u) << "only the title is red: no command was refused";
    EXPECT_EQ(occurrences(screen, "Utoci na tebe {14}"), 2u);
    EXPECT_NE(screen.find("Utoci na tebe {14}Vlk\n"), std::string::npos);
    EXPECT_NE(screen.find("Utoci na tebe {14}Obr\n"), std::string::npos);
    EXPECT_NE(screen.find("{9}potvora zranena (-10)\nJirka zranen (-9)\n"), std::string::npos);
    EXPECT_EQ(occurrences(screen, "Potvora je mrtva\n"), 3u);
    EXPECT_EQ(occurrences(screen, "Z potvory vypadly predmety\n"), 2u);

    // The goal's text closes the game: no further prompt, only the teardown and the key wait.
    const std::string goal = "{9}Dal sis predmet do inventare\n\n{14}" + kGoalText + "\n\n{15}";
    const std::size_t at = screen.find(goal);
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(isTeardownLine(screen.substr(at + goal.size()))) << screen.substr(at);

    const Hero& hero = run.game.hero;
    EXPECT_FALSE(run.game.gameRunning);
    EXPECT_EQ(hero.exp, 20 + 40 + 200);
    EXPECT_EQ(hero.curLive, 35);
    EXPECT_EQ(hero.live, 35);
    EXPECT_EQ(hero.attack, 14);
    EXPECT_EQ(hero.str, 5);
    EXPECT_TRUE(run.console.draws.empty()) << "every scripted draw was used";
    EXPECT_TRUE(run.console.lines.empty()) << "every typed line was read";
    EXPECT_EQ(run.console.keyWaits, 3);
    EXPECT_EQ(countRecords(run.game.roomList, run.game.hero), RecordCounts{});
}

TEST(Walkthrough, TheHeroCanDieInTheShippedWorld) {
    // clang-format off
    const std::vector<std::string> typed = {"1", "Jirka", "jdi les", "inv"};
    const std::vector<unsigned> draws = {
        kView,            // Namesti
        kCalm, kView,     // jdi les
        0,                // the wolf attacks the unarmed hero
        0, 6, 0,          // Jirka misses; 2+6 against 0+1: 30 to 23
        0, 6, 0,          // 16
        0, 6, 0,          // 9
        0, 6, 0,          // 2
        0, 6, 0,          // -5
    };
    // clang-format on
    Playthrough run(typed, draws, 2);
    run.play();
    const std::string& screen = run.transcript();

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(occurrences(screen, "{9}Jirka zranen (-7)\n"), 5u);
    // The attack that killed the hero ends the game there: the typed "inv" is never read.
    const std::string death = "{14}Jsi mrtvy, hra konci\n";
    const std::size_t at = screen.find(death);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(screen.find("Co chces delat?", at + death.size()), std::string::npos);
    ASSERT_EQ(run.console.lines.size(), 1u);
    EXPECT_EQ(run.console.lines.front(), "inv");
    const std::size_t teardown = screen.rfind("Odstranuji herni data");
    ASSERT_NE(teardown, std::string::npos);
    EXPECT_GT(teardown, at);
    EXPECT_TRUE(isTeardownLine(screen.substr(teardown)));
    EXPECT_EQ(screen.find("Potvora je mrtva"), std::string::npos);

    EXPECT_EQ(run.game.hero.curLive, -5);
    EXPECT_EQ(run.game.hero.exp, 0);
    EXPECT_TRUE(run.console.draws.empty());
    EXPECT_EQ(run.console.keyWaits, 2);
}

}  // namespace
}  // namespace vrdol
