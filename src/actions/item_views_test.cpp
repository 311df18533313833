/*
 * Checks the text printed for an item, the inventory and the character sheet by comparing the
 * console's whole transcript with literal strings. A number in braces marks a change of colour and
 * is recorded when the colour differs from the one in force, so an expected string also depends on
 * what was written just before it. The item lists are filled by pushing at the head, so the item
 * pushed last is found or listed first. Tests that need a hero build a fresh World, while
 * describeItem works on a console alone.
 */
#include "actions/item_views.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_console.h"
#include "test_records.h"
#include "world/lists.h"

namespace vrdol {
namespace {

// The console must stay declared before the game: members are initialised in declaration order,
// and the game is built on it.
struct World {
    FakeConsole console;
    Game game{console};
    Room* room = nullptr;

    World() {
        Room hall;
        hall.name = "sien";
        // The hero must point at the room inside the list, not at the local one, which is moved
        // from here and gone when the constructor ends.
        room = &pushRoom(std::move(hall), game.roomList);
        game.hero.room = room;
    }
};

TEST(DescribeItem, ShowsNameDescriptionNonZeroBonusesAndWhetherItCanBeTaken) {
    struct Case {
        const char* what;
        Item item;
        std::string expected;
    };
    Item bonuses = makeItem("mec", Put::HAND);
    bonuses.str = -3;
    bonuses.con = 2;
    // The top of the unsigned range; read as a signed 16-bit number it would print as -1.
    bonuses.attack = 65535;
    bonuses.def = 7;
    bonuses.live = -1;
    bonuses.curLive = 20;
    // A goal item keeps its bonuses on show but not its description, so the text given here must
    // be absent from the expected output.
    Item goal = makeItem("koruna", Put::FIXED, "Zlata koruna.");
    goal.isEnd = true;
    goal.def = 4;
    Item fixedWithAttack = makeItem("kovadlina", Put::FIXED, "Tezka.");
    fixedWithAttack.attack = 1;
    fixedWithAttack.meet = 5;  // never shown here
    // Bonuses left at zero print no line at all. The closing refusal belongs to the FIXED items;
    // CARRY, DRINK and HAND items end without it.
    const Case cases[] = {
        {"no bonuses", makeItem("nuz", Put::CARRY, "ostry"),
         "\n{15}jmeno predmetu: {14}nuz\n{15}popis: {14}ostry\n"},
        {"no description", makeItem("nuz", Put::DRINK), "\n{15}jmeno predmetu: {14}nuz\n"},
        {"every bonus, signed and unsigned", bonuses,
         "\n{15}jmeno predmetu: {14}mec\n"
         "{15}sila: {14}-3\n"
         "{15}konstituce: {14}2\n"
         "{15}utok: {14}65535\n"
         "{15}obrana: {14}7\n"
         "{15}Zivoty k maximu: {14}-1\n"
         "{15}Leceni: {14}20\n"},
        {"goal item hides its description", goal,
         "\n{15}jmeno predmetu: {14}koruna\n{15}obrana: {14}4\n{9}neda se sebrat\n"},
        {"fixed item", fixedWithAttack,
         "\n{15}jmeno predmetu: {14}kovadlina\n{15}popis: {14}Tezka.\n{15}utok: {14}1\n"
         "{9}neda se sebrat\n"},
    };
    for (const Case& c : cases) {
        FakeConsole console;
        describeItem(console, c.item);
        EXPECT_EQ(console.transcript, c.expected) << c.what;
        // Describing an item must not use up a random number, or later rolls would shift.
        EXPECT_TRUE(console.drawRanges.empty()) << c.what;
    }
}

TEST(ExamineItem, ShowsOnlyItemsLyingInTheRoomFirstMatchFirst) {
    World world;
    // Both names match "Mec" when case is ignored. This one is pushed first and so lies behind the
    // other; its description would show up if the search took the last match.
    Item hidden = makeItem("MEC", Put::HAND, "druhy");
    pushItem(std::move(hidden), world.room->items);
    Item first = makeItem("mec", Put::HAND, "prvni");
    first.meet = 0;  // never noticed, still examinable
    pushItem(std::move(first), world.room->items);
    pushItem(makeItem("stit", Put::HAND), world.game.hero.inventory);
    pushItem(makeItem("helma", Put::BODY), world.game.hero.slots[SLOT_BODY]);

    examineItem(world.game, "Mec");
    EXPECT_EQ(world.console.transcript, "\n{15}jmeno predmetu: {14}mec\n{15}popis: {14}prvni\n");

    // The first two exist, but in the inventory and in a slot. "mec " fails because its trailing
    // space counts as part of the name.
    for (const char* absent : {"stit", "helma", "mec ", "nic"}) {
        world.console.transcript.clear();
        // Without the reset the second refusal would start in colour 4 already, and its "{4}"
        // would be missing.
        world.console.color.reset();
        examineItem(world.game, absent);
        EXPECT_EQ(world.console.transcript, "{4}Tento predmet v mistnosti neni\n") << absent;
    }
}

TEST(ShowInventory, ListsCarriedItemsBetweenHeaderAndFooter) {
    // The header has no line end of its own. The newline that opens an item's text, or the
    // empty-list message, finishes it, and its colour 15 carries over to the first label.
    const std::string header = "{15}  ******  Obsah inventare ****** ";
    const std::string footer = "{15}  ****************************** \n";
    struct Case {
        const char* what;
        std::vector<const char*> carried;  // head of the list first
        std::string expected;
    };
    const Case cases[] = {
        {"none", {}, header + "\n{4}invetar je prazdny\n" + footer},
        {"one", {"nuz"}, header + "\njmeno predmetu: {14}nuz\n" + footer},
        {"two",
         {"nuz", "lampa"},
         header + "\njmeno predmetu: {14}nuz\n\n{15}jmeno predmetu: {14}lampa\n" + footer},
    };
    for (const Case& c : cases) {
        World world;
        // Pushing in reverse restores the order of the table: for {"nuz", "lampa"} lampa goes in
        // first and nuz lands in front of it.
        for (auto it = c.carried.rbegin(); it != c.carried.rend(); ++it) {
            pushItem(makeItem(*it, Put::CARRY), world.game.hero.inventory);
        }
        // Equipped items are not in the inventory.
        pushItem(makeItem("helma", Put::BODY), world.game.hero.slots[SLOT_BODY]);

        showInventory(world.game);

        EXPECT_EQ(world.console.transcript, c.expected) << c.what;
    }
}

TEST(ShowCharacter, PrintsTheSheetWithEmptyAndFilledSlots) {
    World empty;
    Hero& pepa = empty.game.hero;
    pepa.name = "Pepa";
    pepa.curLive = -2;
    pepa.live = 30;
    // Too large for a signed 16-bit field, where it would turn into -25536.
    pepa.exp = 40000;
    pepa.str = -3;
    pepa.con = 5;
    pepa.attack = 65535;
    // The sheet prints a zero, unlike an item's description, which leaves zero bonuses out.
    pepa.def = 0;
    pepa.desc = "never shown";

    showCharacter(empty.game);

    EXPECT_EQ(empty.console.transcript,
              "{15} ****** Tvoje vlastnosti ******\n"
              "Jmeno:      {14}Pepa\n"
              "{15}zivoty:     {14}-2 / 30\n"
              "{15}Zkusenost:  {14}40000\n"
              "\n"
              "{15}sila:       {14}-3\n"
              "{15}odolnost:   {14}5\n"
              "{15}utok:       {14}65535\n"
              "{15}obrana:     {14}0\n"
              "\n"
              "{15}prava ruka: {14} --- nic ---\n"
              "{15}leva ruka:  {14} --- nic ---\n"
              "{15}telo:       {14} --- nic ---\n"
              "{15} ******************************\n");

    World filled;
    Hero& jana = filled.game.hero;
    jana.name = "Jana";
    jana.curLive = 12;
    // A negative maximum below the current value is printed as stored, with no clamping.
    jana.live = -4;
    jana.exp = -70000;
    // This value and the next are the two ends of the signed 16-bit range.
    jana.str = 32767;
    jana.con = -32768;
    jana.attack = 3;
    jana.def = 9;
    // Three different names, so that a swapped pair of slots would change the sheet.
    pushItem(makeItem("mec", Put::HAND), jana.slots[SLOT_RIGHT_HAND]);
    pushItem(makeItem("stit", Put::HAND), jana.slots[SLOT_LEFT_HAND]);
    pushItem(makeItem("kosile", Put::BODY), jana.slots[SLOT_BODY]);
    pushItem(makeItem("lampa", Put::CARRY), jana.inventory);  // carried, not on the sheet

    showCharacter(filled.game);

    EXPECT_EQ(filled.console.transcript,
              "{15} ****** Tvoje vlastnosti ******\n"
              "Jmeno:      {14}Jana\n"
              "{15}zivoty:     {14}12 / -4\n"
              "{15}Zkusenost:  {14}-70000\n"
              "\n"
              "{15}sila:       {14}32767\n"
              "{15}odolnost:   {14}-32768\n"
              "{15}utok:       {14}3\n"
              "{15}obrana:     {14}9\n"
              "\n"
              "{15}prava ruka: {14}mec\n"
              "{15}leva ruka:  {14}stit\n"
              "{15}telo:       {14}kosile\n"
              "{15} ******************************\n");
}

}  // namespace
}  // namespace vrdol
