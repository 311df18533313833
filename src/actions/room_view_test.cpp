/*
 * Checks what a look at a room prints, how a door is found by name, and what going through it
 * changes. Each test builds its own World, links rooms by doors and compares the transcript, the
 * hero's room or the running flag. The console's draws hold the rolls that random will return, and
 * its drawRanges record the bounds asked for, which shows how many rolls were made. Colour markers
 * appear in the transcript when the colour changes, so a label's marker depends on the text before
 * it.
 */
#include "actions/room_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_console.h"
#include "test_records.h"
#include "world/lists.h"

namespace vrdol {
namespace {

struct World {
    FakeConsole console;
    Game game{console};

    // The flag starts out true so that a test can tell a game ended by a move from one that was
    // never running.
    World() { game.gameRunning = true; }

    // Callers keep the returned reference while they add further rooms, so the list has to leave
    // its earlier rooms where they are.
    Room& addRoom(const std::string& name, const std::string& desc = "") {
        Room room;
        room.name = keepText(name);
        room.desc = keepText(desc);
        return pushRoom(std::move(room), game.roomList);
    }
};

// Doors are appended and so print in the order added, the reverse of items, which are pushed at
// the head. A null target is allowed and stands for a door that leads nowhere.
void addDoor(Room& from, const std::string& name, Room* to) {
    from.doors.push_back({keepText(name), to});
}

void addItem(Room& room, const std::string& name, std::uint16_t meet) {
    Item item;
    item.name = keepText(name);
    item.meet = meet;
    pushItem(std::move(item), room.items);
}

void addCreature(Room& room, const std::string& name, std::uint16_t meet, const std::string& desc) {
    Creature creature;
    creature.name = keepText(name);
    creature.meet = meet;
    creature.desc = keepText(desc);
    pushCreature(std::move(creature), room.creatures);
}

// Without doors nothing is written in yellow after the label, so white stays in force.
const std::string kEmptyDoorLine = "{15}Vidis {14}0{15} dvere vedouci do mistnosti \n";

TEST(RoomView, ShowsTheKitchenOfTheExampleWithRollFifty) {
    World world;
    Room& kitchen = world.addRoom("kuchyne", "Stara kuchyne.");
    Room& cellar = world.addRoom("sklep");
    Room& hall = world.addRoom("chodba");
    addDoor(kitchen, "sklep", &cellar);
    addDoor(kitchen, "chodba", &hall);
    // With the roll of 50, 50 < 30 fails and the lampa stays hidden, while 50 < 100 shows the nuz.
    addItem(kitchen, "lampa", 30);  // pushed first, so it ends up second
    addItem(kitchen, "nuz", 100);
    addCreature(kitchen, "skret", 100, "Maly skret");
    world.console.draws = {50};

    describeRoom(world.game, kitchen);

    EXPECT_EQ(world.console.transcript,
              "{15}Jsi v mistnosti {14}kuchyne\n"
              "{15}Vidis {14}2{15} dvere vedouci do mistnosti {14}sklep chodba \n"
              "{15}Popis mistnosti: {14}Stara kuchyne.\n"
              "{15}V mistnosti vidis tyto predmety: {14}nuz\n"
              "{15}V mistnosti jsou tyto potvory: \n"
              "Jmeno: {14}skret\n"
              "{15}Popis: {14}Maly skret\n");
    // Two items or creatures must not mean two rolls: a single entry of 101 proves that one number
    // from 0 to 100 served the whole look.
    EXPECT_EQ(world.console.drawRanges, std::vector<unsigned>{101});
}

// The third line is empty: describeRoom ends the creature line whether or not there are creatures.
// With no items at all, their label is left out too.
TEST(RoomView, EmptyRoomShowsThreeLinesAndStillDrawsOnce) {
    World world;
    Room& cell = world.addRoom("cela");

    describeRoom(world.game, cell);

    EXPECT_EQ(world.console.transcript, "{15}Jsi v mistnosti {14}cela\n" + kEmptyDoorLine + "\n");
    EXPECT_EQ(world.console.drawRanges, std::vector<unsigned>{101});
}

// The item label depends on the list being non-empty, not on anything being noticed, and it
// carries no line end. With both items hidden, the creature label therefore continues on the same
// line.
TEST(RoomView, UnnoticedItemsLeaveTheirLabelBesideTheCreatureLabel) {
    World world;
    Room& cave = world.addRoom("jeskyne");
    addItem(cave, "kamen", 30);
    addItem(cave, "kost", 60);  // equal to the roll: hidden
    addCreature(cave, "netopyr", 10, "Maly");
    addCreature(cave, "obr", 100, "");  // noticed, no description
    world.console.draws = {60};

    describeRoom(world.game, cave);

    // The last newline comes from the empty description of obr: its label is skipped, but its
    // value line is still written. No marker precedes it because colour 14 is already in force.
    EXPECT_EQ(world.console.transcript,
              "{15}Jsi v mistnosti {14}jeskyne\n" + kEmptyDoorLine +
                  "V mistnosti vidis tyto predmety: V mistnosti jsou tyto potvory: \n"
                  "Jmeno: {14}obr\n"
                  "\n");
}

TEST(RoomView, FurtherItemsTakeALineEachAndAnEmptyLineFollowsWithoutCreatures) {
    World world;
    Room& store = world.addRoom("sklad");
    addItem(store, "lampa", 100);
    addItem(store, "provaz", 0);  // never noticed
    // Pushed last and so first in the list, and the one item that passes: 100 < 101, while 100 <
    // 100 and 100 < 0 fail.
    addItem(store, "nuz", 101);
    world.console.draws = {100};  // hides the default meet of 100, not 101

    describeRoom(world.game, store);

    EXPECT_EQ(world.console.transcript, "{15}Jsi v mistnosti {14}sklad\n" + kEmptyDoorLine +
                                            "V mistnosti vidis tyto predmety: {14}nuz\n"
                                            "\n");
}

// An unnamed door still counts towards the 2. Its empty name leaves just the separating space,
// which is why the expected text has a space right after "{14}".
TEST(RoomView, EmptyDoorNameAddsOnlyItsSpace) {
    World world;
    Room& hall = world.addRoom("sien");
    Room& pit = world.addRoom("");
    addDoor(hall, "", &pit);
    addDoor(hall, "sklep", &pit);

    describeRoom(world.game, hall);

    EXPECT_EQ(world.console.transcript,
              "{15}Jsi v mistnosti {14}sien\n"
              "{15}Vidis {14}2{15} dvere vedouci do mistnosti {14} sklep \n"
              "\n");
}

// The item and the creature share the same meet, so one roll must show both or hide both.
TEST(RoomView, NoticesAThingOnlyWhenTheRollIsBelowItsMeet) {
    struct Case {
        unsigned roll;
        std::uint16_t meet;
        bool shown;
    };
    // The pairs sit on the edges of the strict comparison: 50 against 50 hides, 49 against 50
    // shows. The meet of 65535 would be -1 in a signed 16-bit field and would then never be
    // noticed.
    const Case cases[] = {
        {50, 50, false},   {49, 50, true},  {0, 0, false},    {100, 0, false}, {0, 1, true},
        {100, 100, false}, {99, 100, true}, {100, 101, true}, {0, 101, true},  {100, 65535, true},
    };
    for (const Case& c : cases) {
        World world;
        Room& room = world.addRoom("pokoj");
        addItem(room, "nuz", c.meet);
        addCreature(room, "skret", c.meet, "zly");
        world.console.draws = {c.roll};

        describeRoom(world.game, room);

        // When both are hidden, the two labels run together on one line without a marker between
        // them, since no value has changed the colour.
        const std::string things = c.shown ? "V mistnosti vidis tyto predmety: {14}nuz\n"
                                             "{15}V mistnosti jsou tyto potvory: \n"
                                             "Jmeno: {14}skret\n"
                                             "{15}Popis: {14}zly\n"
                                           : "V mistnosti vidis tyto predmety: "
                                             "V mistnosti jsou tyto potvory: \n";
        EXPECT_EQ(world.console.transcript,
                  "{15}Jsi v mistnosti {14}pokoj\n" + kEmptyDoorLine + things)
            << "roll " << c.roll << ", meet " << c.meet;
    }
}

TEST(RoomView, EachLookDrawsItsOwnRollShownToTheCurrentLists) {
    World world;
    Room& room = world.addRoom("pokoj");
    addItem(room, "nuz", 100);
    addItem(room, "lampa", 100);
    // If each item drew its own roll, the second item would get the 0 and appear in the first
    // look.
    world.console.draws = {100, 0};

    const std::string head = "{15}Jsi v mistnosti {14}pokoj\n" + kEmptyDoorLine;
    describeRoom(world.game, room);  // both hidden by the one roll of 100
    EXPECT_EQ(world.console.transcript, head + "V mistnosti vidis tyto predmety: \n");

    // The lampa was pushed last, so it is at the front of the list.
    room.items.pop_front();  // the lampa is taken between the looks
    world.console.transcript.clear();
    // The first look ends in colour 15. Without the reset, the second transcript would lack its
    // opening "{15}" and no longer match head.
    world.console.color.reset();
    describeRoom(world.game, room);
    // The roll is now 0, and 0 < 100 shows the nuz. One newline ends its line and the other is the
    // empty line for the missing creatures.
    EXPECT_EQ(world.console.transcript, head + "V mistnosti vidis tyto predmety: {14}nuz\n\n");
    EXPECT_EQ(world.console.drawRanges, (std::vector<unsigned>{101, 101}));
}

TEST(FindDoorTarget, FirstDoorWhoseWholeNameMatchesDecidesEvenWithoutTarget) {
    World world;
    Room& hall = world.addRoom("sien");
    Room& first = world.addRoom("prvni");
    Room& second = world.addRoom("druhy");
    addDoor(hall, "sklep", &first);
    addDoor(hall, "SKLEP", &second);
    // The search stops at this door although the next one also matches and has a target. Its null
    // result looks the same as finding no door.
    addDoor(hall, "dira", nullptr);
    addDoor(hall, "Dira", &first);

    EXPECT_EQ(findDoorTarget("Sklep", hall), &first);
    EXPECT_EQ(findDoorTarget("dIRA", hall), nullptr);
    // A leading part of a name is not a match.
    EXPECT_EQ(findDoorTarget("skle", hall), nullptr);
    EXPECT_EQ(findDoorTarget("sklep", first), nullptr);  // a room without doors
    EXPECT_TRUE(world.console.transcript.empty());
}

TEST(MoveThroughDoor, GoesOnlyThroughADoorNamedByTheWholeArgumentInAnyAsciiCase) {
    struct Case {
        const char* argument;
        const char* arrival;  // nullptr when the hero stays
    };
    // Case is ignored for ASCII letters alone: byte A0 matches itself, but B5 does not match it.
    // Spaces are not trimmed, and extra words make the name differ.
    const Case cases[] = {
        {"sklep", "sklep"},    {"SKLEP", "sklep"},  {"Sklep", "sklep"},  {"K\xA0MEN", "k\xA0men"},
        {"K\xB5MEN", nullptr}, {"sklep ", nullptr}, {" sklep", nullptr}, {"sklep dolu", nullptr},
        {"pudu", nullptr},     {"", "pudu"},
    };
    for (const Case& c : cases) {
        World world;
        Room& hall = world.addRoom("sien");
        Room& cellar = world.addRoom("sklep");
        Room& stone = world.addRoom("k\xA0men");
        Room& attic = world.addRoom("pudu");
        addDoor(hall, "sklep", &cellar);
        addDoor(hall, "k\xA0men", &stone);
        // The room is called pudu but its door has an empty name. The argument "pudu" therefore
        // fails and the empty argument gets through, which shows that doors are matched, not the
        // rooms behind them.
        addDoor(hall, "", &attic);
        world.game.hero.room = &hall;

        moveThroughDoor(world.game, c.argument);

        if (c.arrival == nullptr) {
            EXPECT_EQ(world.game.hero.room, &hall) << "argument '" << c.argument << "'";
            EXPECT_EQ(world.console.transcript, "{4}Dvere v teto mistnosti nejsou\n")
                << "argument '" << c.argument << "'";
            // A refused move must not use up a roll.
            EXPECT_TRUE(world.console.drawRanges.empty()) << "argument '" << c.argument << "'";
        } else {
            // ASSERT leaves the test on failure, which keeps the next line from dereferencing a
            // null room.
            ASSERT_NE(world.game.hero.room, nullptr) << "argument '" << c.argument << "'";
            EXPECT_EQ(world.game.hero.room->name, c.arrival) << "argument '" << c.argument << "'";
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the transcript begins with the room's description.
            EXPECT_EQ(world.console.transcript.rfind("{15}Jsi v mistnosti {14}", 0), 0u)
                << "argument '" << c.argument << "'";
            EXPECT_EQ(world.console.drawRanges, std::vector<unsigned>{101})
                << "argument '" << c.argument << "'";
        }
        EXPECT_TRUE(world.game.gameRunning) << "argument '" << c.argument << "'";
    }
}

// An empty argument matches a door with an empty name, but here there is no door to compare it
// with. The second call uses the room's own name, which is no door either.
TEST(MoveThroughDoor, RoomWithoutDoorsRefusesEvenAnEmptyArgument) {
    World world;
    Room& cell = world.addRoom("cela");
    world.game.hero.room = &cell;

    moveThroughDoor(world.game, "");
    moveThroughDoor(world.game, "cela");

    // The second refusal has no "{4}" because the colour is still in force from the first.
    EXPECT_EQ(world.console.transcript,
              "{4}Dvere v teto mistnosti nejsou\nDvere v teto mistnosti nejsou\n");
    EXPECT_EQ(world.game.hero.room, &cell);
}

TEST(MoveThroughDoor, EnteringTheGoalRoomShowsItInFullThenEndsTheGame) {
    World world;
    Room& hall = world.addRoom("sien");
    Room& treasury = world.addRoom("poklad", "Zlato vsude.");
    treasury.isEnd = true;
    addDoor(hall, "poklad", &treasury);
    // The way back is there so that the description of the goal room has a door to list.
    addDoor(treasury, "sien", &hall);
    addItem(treasury, "koruna", 100);
    addCreature(treasury, "drak", 100, "Spi.");
    world.game.hero.room = &hall;
    world.console.draws = {7};

    moveThroughDoor(world.game, "POKLAD");

    // The complete description proves that the goal does not cut the output short: the room is
    // shown first and the flag is cleared afterwards.
    EXPECT_EQ(world.console.transcript,
              "{15}Jsi v mistnosti {14}poklad\n"
              "{15}Vidis {14}1{15} dvere vedouci do mistnosti {14}sien \n"
              "{15}Popis mistnosti: {14}Zlato vsude.\n"
              "{15}V mistnosti vidis tyto predmety: {14}koruna\n"
              "{15}V mistnosti jsou tyto potvory: \n"
              "Jmeno: {14}drak\n"
              "{15}Popis: {14}Spi.\n");
    EXPECT_EQ(world.game.hero.room, &treasury);
    EXPECT_FALSE(world.game.gameRunning);
}

// The goal is tested after a successful move, never by describeRoom. Here the hero already stands
// in the goal room, and the failed move returns before that test, so the flag stays true.
TEST(MoveThroughDoor, LookingAtTheGoalRoomOrFailingToLeaveItKeepsTheGameGoing) {
    World world;
    Room& treasury = world.addRoom("poklad");
    treasury.isEnd = true;
    world.game.hero.room = &treasury;

    describeRoom(world.game, treasury);
    moveThroughDoor(world.game, "ven");

    EXPECT_TRUE(world.game.gameRunning);
}

}  // namespace
}  // namespace vrdol
