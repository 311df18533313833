/*
 * Runs single commands against a small prepared world and looks at what they leave behind. Since
 * the dispatcher reports no more than whether the game goes on, the tests recognise the action
 * that ran by its trace: where the hero stands, which list an item is in, what the fake console
 * recorded, and which random draws were asked for. Refused and empty words are checked for leaving
 * no such trace, and quitting for leaving no records at all.
 */
#include "commands/dispatcher.h"

#include <gtest/gtest.h>

#include "fake_console.h"
#include "test_records.h"
#include "world/lists.h"
#include "world/teardown.h"

namespace vrdol {
namespace {

// Two rooms: "sal" (door "sever" to "sklep", the item "mec", the creature "krysa", which dies
// at the first exchange without striking back) and "sklep". The hero stands in "sal" and
// carries "nuz" (hand), "plast" (body) and "lektvar" (drink).
struct World {
    // Declared first because the game is built from it, and so destroyed after it.
    FakeConsole console;
    Game game{console};
    // These point at the rooms inside the game's room list, so they must not be used once that
    // list has been cleared.
    Room* sal = nullptr;
    Room* sklep = nullptr;

    World() {
        // The cellar is made first because the door of "sal" needs its address.
        sklep = &pushRoom(Room{}, game.roomList);
        sklep->name = "sklep";
        sal = &pushRoom(Room{}, game.roomList);
        sal->name = "sal";
        sal->doors.push_back(Door{"sever", sklep});
        pushItem(makeItem("mec", Put::HAND), sal->items);
        Creature krysa;
        krysa.name = "krysa";
        krysa.live = -1;
        pushCreature(std::move(krysa), sal->creatures);
        Hero& hero = game.hero;
        hero.name = "Hrdina";
        hero.live = 20;
        // Hurt on purpose: 10 now and the potion's 5 make the 15 that drank() looks for, still
        // below the full 20.
        hero.curLive = 10;
        pushItem(makeItem("lektvar", Put::DRINK), hero.inventory).curLive = 5;
        pushItem(makeItem("plast", Put::BODY), hero.inventory);
        pushItem(makeItem("nuz", Put::HAND), hero.inventory);
        hero.room = sal;
    }
    // Empties the hero and the rooms whatever the test did. After a quit both are empty already,
    // and this then finds nothing left to release.
    ~World() {
        freeHeroItems(game.hero);
        game.roomList.clear();
    }
    // Looks in one slot alone, so an item put in the wrong hand does not pass.
    bool holds(Slot slot, const char* name) {
        return findItem(name, game.hero.slots[slot]) != nullptr;
    }
    // Drunk: healed, and the potion neither carried nor held any more.
    bool drank(const char* name) {
        // Checking the health alone would miss a potion that heals and stays; checking the lists
        // alone would miss one that vanishes without healing.
        Hero& hero = game.hero;
        return hero.curLive == 15 && findItem(name, hero.inventory) == nullptr &&
               hero.slots[SLOT_RIGHT_HAND].empty() && hero.slots[SLOT_LEFT_HAND].empty();
    }
    // Searches for a part of the transcript, so a case can name one telling piece of an action's
    // output and ignore the rest.
    bool printed(const char* text) const {
        return console.transcript.find(text) != std::string::npos;
    }
};

// The check is a plain function pointer, so the lambdas in the table must capture nothing and get
// the world as their parameter.
struct RouteCase {
    const char* word;
    const char* argument;
    bool (*happened)(World&);  // the effect only that command's action has
};

TEST(DispatchCommand, RoutesEveryCommandWordToItsAction) {
    // The words vary in letter case, and so do many arguments: "SEVER" has to find the door
    // "sever". Commands that need no argument are also given one, such as "inv" with "mec", to
    // show that it does not disturb them.
    const RouteCase cases[] = {
        {"jdi", "SEVER", [](World& w) { return w.game.hero.room == w.sklep; }},
        {"BEZ", "sever", [](World& w) { return w.game.hero.room == w.sklep; }},
        {"g", "Sever", [](World& w) { return w.game.hero.room == w.sklep; }},
        {"Zkoumat", "MEC", [](World& w) { return w.printed("jmeno predmetu: {14}mec\n"); }},
        {"e", "mec", [](World& w) { return w.printed("jmeno predmetu: {14}mec\n"); }},
        {"seber", "Mec",
         [](World& w) { return findItem("mec", w.game.hero.inventory) != nullptr; }},
        {"T", "mec", [](World& w) { return findItem("mec", w.game.hero.inventory) != nullptr; }},
        {"zabij", "krysa", [](World& w) { return w.sal->creatures.empty(); }},
        {"PAREJ", "KRYSA", [](World& w) { return w.sal->creatures.empty(); }},
        {"char", "nuz", [](World& w) { return w.printed("Tvoje vlastnosti"); }},
        {"c", "", [](World& w) { return w.printed("Tvoje vlastnosti"); }},
        {"inv", "mec", [](World& w) { return w.printed("Obsah inventare"); }},
        {"koukam", "sklep", [](World& w) { return w.printed("Jsi v mistnosti {14}sal\n"); }},
        {"L", "", [](World& w) { return w.console.drawRanges == std::vector<unsigned>{101}; }},
        {"prava", "nuz", [](World& w) { return w.holds(SLOT_RIGHT_HAND, "nuz"); }},
        {"leva", "NUZ", [](World& w) { return w.holds(SLOT_LEFT_HAND, "nuz"); }},
        {"telo", "plast", [](World& w) { return w.holds(SLOT_BODY, "plast"); }},
        {"pouzij", "lektvar", [](World& w) { return w.drank("lektvar"); }},
        {"use", "lektvar", [](World& w) { return w.drank("lektvar"); }},
        {"u", "lektvar", [](World& w) { return w.drank("lektvar"); }},
        {"zahod", "nuz", [](World& w) { return findItem("nuz", w.sal->items) != nullptr; }},
        {"poloz", "plast", [](World& w) { return findItem("plast", w.sal->items) != nullptr; }},
        {"P", "nuz", [](World& w) { return findItem("nuz", w.sal->items) != nullptr; }},
    };
    for (const RouteCase& c : cases) {
        // A new world for each case, because the actions change it: after one "jdi" the hero would
        // no longer stand where the next case expects him.
        World world;
        EXPECT_EQ(dispatchCommand(world.game, c.word, c.argument), TurnOutcome::CONTINUE)
            << "case " << c.word << " " << c.argument;
        // The transcript is added to the message because a failed check by itself does not tell
        // which action ran instead.
        EXPECT_TRUE(c.happened(world)) << "case " << c.word << " " << c.argument << "\n"
                                       << world.console.transcript;
    }
}

TEST(DispatchCommand, HandsTheArgumentOverWithItsSpaces) {
    // A trailing space makes the name differ, so the door is not found.
    World world;
    // The argument is "sever" with one space after it; had the dispatcher trimmed it, the hero
    // would now be in "sklep".
    dispatchCommand(world.game, "jdi", "sever ");
    EXPECT_EQ(world.game.hero.room, world.sal);
    EXPECT_EQ(world.console.transcript, "{4}Dvere v teto mistnosti nejsou\n");
}

TEST(DispatchCommand, RefusesWordsThatAreNoCommandsAndChangesNothing) {
    // Near misses: "konecx" shows that a longer word does not match by its beginning, and
    // "jdi\tsever" that a tab does not end the word.
    const char* const words[] = {"utok", "jdi\tsever", "NAME", "konecx", "x"};
    for (const char* word : words) {
        // The argument names a real door, so a word wrongly taken for the go command would move
        // the hero and be noticed.
        World world;
        EXPECT_EQ(dispatchCommand(world.game, word, "sever"), TurnOutcome::CONTINUE)
            << "case " << word;
        EXPECT_EQ(world.console.transcript, "{4}Tento prikaz neznam, fakt nevim co mam delat!\n")
            << "case " << word;
        EXPECT_EQ(world.game.hero.room, world.sal) << "case " << word;
        // Describing the room asks for a random draw, so an empty list rules that action out as
        // well.
        EXPECT_TRUE(world.console.drawRanges.empty()) << "case " << word;
    }
}

TEST(DispatchCommand, EmptyWordDoesNothingAtAll) {
    World world;
    EXPECT_EQ(dispatchCommand(world.game, "", "sever"), TurnOutcome::CONTINUE);
    // Not even the error line for unknown words appears: the empty word has a case of its own.
    EXPECT_EQ(world.console.transcript, "");
    EXPECT_EQ(world.game.hero.room, world.sal);
    EXPECT_TRUE(world.console.drawRanges.empty());
}

TEST(DispatchCommand, QuitInAnyCaseAndWithAnyArgumentReleasesTheWorld) {
    // Words in three spellings, with no argument, one with trailing spaces and one that names a
    // door: the argument has no say in quitting.
    const struct {
        const char* word;
        const char* argument;
    } cases[] = {{"KONEC", ""}, {"konec", "hned  "}, {"Konec", "sever"}};
    for (const auto& c : cases) {
        World world;
        world.console.setColor(Color::YELLOW);
        // Forgets the colour change, so the comparison below covers the quit sequence alone.
        world.console.transcript.clear();
        EXPECT_EQ(dispatchCommand(world.game, c.word, c.argument), TurnOutcome::QUIT)
            << "case " << c.word;
        // The thanks come from quitSequence itself and the release message from freeWorld; the
        // pause of 1000 closes the sequence.
        EXPECT_EQ(world.console.transcript,
                  "\n{9}Dekuji za hrani hry\n\n{15}Odstranuji herni data..ok{PAUSE 1000}")
            << "case " << c.word;
        // The sequence ends by the timed pause and waits for no key.
        EXPECT_EQ(world.console.keyWaits, 0) << "case " << c.word;
        // Counts what is left in the rooms and on the hero together, so an item still carried
        // would show up even with the room list empty.
        EXPECT_EQ(countRecords(world.game.roomList, world.game.hero), RecordCounts{})
            << "case " << c.word;
        EXPECT_TRUE(world.game.roomList.empty()) << "case " << c.word;
    }
}

}  // namespace
}  // namespace vrdol
