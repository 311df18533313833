// Loading worlds: what the player sees meanwhile, where each element ends up, and which worlds
// are refused.
#include "shell/load_screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fake_console.h"
#include "test_records.h"

namespace vrdol {
namespace {

// Serves two purposes: the elements a file is expected to announce, and the records a loaded world
// can reach. The two differ when an element is read but linked nowhere.
struct Counts {
    int rooms, creatures, items, descriptions;
};

bool operator==(const Counts& a, const Counts& b) {
    return a.rooms == b.rooms && a.creatures == b.creatures && a.items == b.items &&
           a.descriptions == b.descriptions;
}

// Lets a failed comparison print the four numbers in words; without it the test library would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << c.rooms << " rooms, " << c.creatures << " creatures, " << c.items << " items, "
               << c.descriptions << " descriptions";
}

std::string quotedDesc(std::string_view desc) {
    return desc.empty() ? "" : "'" + std::string(desc) + "'";
}

std::string listed(const ItemList& items) {
    std::string out;
    for (const Item& item : items) {
        // The comma depends on text already being there, so the first item gets none: R, Q and P
        // give "R,Q,P".
        out += (out.empty() ? "" : ",") + std::string(item.name) + quotedDesc(item.desc);
    }
    return out;
}

// The loaded world in one line: each room in list order as name'desc'[items|creatures{loot}],
// then the hero's carried items, description and room.
std::string layout(const Game& game) {
    // A room S with the item "lampa" and a creature "k" carrying "mec", and a hero there with
    // empty hands, gives "S[lampa|k{mec}] hero:@S". Items in the hero's slots are not shown.
    std::string out;
    for (const Room& room : game.roomList) {
        out += std::string(room.name) + quotedDesc(room.desc) + "[" + listed(room.items) + "|";
        // A flag is needed here because `out` already holds the room's name and items when the
        // first creature comes.
        bool first = true;
        for (const Creature& creature : room.creatures) {
            out += (first ? "" : ",") + std::string(creature.name) + quotedDesc(creature.desc) +
                   "{" + listed(creature.loot) + "}";
            first = false;
        }
        out += "] ";
    }
    // A hero without a room is shown as "-", so that a failed load can be printed instead of
    // following a null pointer.
    return out + "hero:" + listed(game.hero.inventory) + quotedDesc(game.hero.desc) + "@" +
           std::string(game.hero.room != nullptr ? game.hero.room->name : "-");
}

// The records the loaded world can reach, to compare with the records alive.
Counts reachable(const Game& game) {
    // Descriptions stay 0, as they are texts inside other records; expected values compared with
    // this result must have 0 there too.
    Counts counts{0, 0, 0, 0};
    const auto countItems = [&](const ItemList& items) {
        counts.items += static_cast<int>(std::distance(items.begin(), items.end()));
    };
    for (const Room& room : game.roomList) {
        ++counts.rooms;
        countItems(room.items);
        for (const Creature& creature : room.creatures) {
            ++counts.creatures;
            countItems(creature.loot);
        }
    }
    countItems(game.hero.inventory);
    // The slots hold items apart from the inventory, so leaving them out would miss records still
    // attached to the hero.
    for (const ItemList& slot : game.hero.slots) {
        countItems(slot);
    }
    return counts;
}

// The text expected between the last dot and whatever follows the load, with {2} for green. The
// transcript must match it to the byte, including the spaces that line the numbers up.
std::string summary(const Counts& c) {
    return "\n\n{2}Mistnosti: " + std::to_string(c.rooms) +
           "\nPotvor:    " + std::to_string(c.creatures) +
           "\nPredmetu:  " + std::to_string(c.items) +
           "\nPopisu:    " + std::to_string(c.descriptions) + "\n{PAUSE 1500}{CLEAR}";
}

// The test library builds a new fixture for each test, so worlds follow one another in the same
// `game` only where a test calls load more than once.
class LoadWorld : public ::testing::Test {
  protected:
    bool load(const std::string& world) {
        // Each load is compared with its own output alone, so what an earlier load wrote has to
        // go.
        console.transcript.clear();
        input.str(world);
        // Setting a new string does not reset the stream's state: after a load that read to the
        // end, the end-of-file flag would still be set and the next world would seem empty.
        input.clear();
        DataFile file;
        openDataStream(file, input);
        // The game is deliberately not reset before this; clearing the old world is the loader's
        // task, and the tests with several loads depend on it.
        return loadWorldOnScreen(game, file);
    }

    // Declared before `game`, which keeps a reference to it and so must be built after it and
    // destroyed before it.
    FakeConsole console;
    Game game{console};
    std::istringstream input;
};

TEST_F(LoadWorld, ShowsADotPerElementThenTheCountsPausesAndClears) {
    ASSERT_TRUE(
        load("<WORLD>\n"
             "  <ROOM NAME=\"Sal\" DOORS=\"b c\">\n"
             "    <DESC TEXT=\"Velky sal.\"/>\n"
             "    <ITEM NAME=\"lampa\"/>\n"
             "    <CREATURE NAME=\"skret\">\n"
             "      <ITEM NAME=\"mec\"/>\n"
             "    </CREATURE>\n"
             "  </ROOM>\n"
             "  <HERO NAME=\"Jan\" START=\"Sal\"/>\n"
             "</WORLD>\n"));
    // Five dots: the room, its description, the lamp, the creature and its sword. WORLD and HERO
    // give none.
    EXPECT_EQ(console.transcript, "{15}Nacitam data....." + summary({1, 1, 2, 1}));
    EXPECT_EQ(layout(game), "Sal'Velky sal.'[lampa|skret{mec}] hero:@Sal");
    // The summary's green is still in force after a successful load; whoever writes next must
    // choose a colour.
    EXPECT_EQ(console.color, Color::GREEN);
}

// ROOMS and "WORLD/" are reported but not counted. The first error line switches to red, and
// neither the dot for "x" nor the second error line changes the colour again, so {4} appears once.
// The unknown element also leaves the context alone: "x" still lands in S.
TEST_F(LoadWorld, AnUnknownElementGivesARedLineAndTheDotsAfterItAreRed) {
    ASSERT_TRUE(
        load("<ROOM NAME=\"S\"><ROOMS NAME=\"T\"/><ITEM NAME=\"x\"/></ROOM>"
             "<hero start=\"s\"/><WORLD/>"));
    // "<WORLD/>" is an element named "WORLD/": "/" ends no tag name.
    EXPECT_EQ(
        console.transcript,
        "{15}Nacitam data.{4}Chyba v XML souboru\n.Chyba v XML souboru\n" + summary({1, 0, 1, 0}));
    EXPECT_EQ(layout(game), "S[x|] hero:@S");
}

// Reading stops at item "y", which gets no dot and no count, and "z" and room T are never reached.
// The load still succeeds because the hero had found S before that point. The message has no line
// end of its own, so the summary's first line end closes its row.
TEST_F(LoadWorld, AMalformedTagEndsTheLoadWithTheReadersMessageInTheCurrentColour) {
    ASSERT_TRUE(
        load("<ROOM NAME=\"S\"><HERO START=\"S\"/><FOO/><ITEM NAME=\"x\"/>"
             "<ITEM NAME=\"y\" / ><ITEM NAME=\"z\"/><ROOM NAME=\"T\"/>"));
    EXPECT_EQ(
        console.transcript,
        "{15}Nacitam data.{4}Chyba v XML souboru\n.spatne   ukonceni tagu" + summary({1, 0, 1, 0}));
    // "x" is carried rather than lying in S, because the self-closing HERO before it is still the
    // innermost open element.
    EXPECT_EQ(layout(game), "S[|] hero:x@S");
}

TEST_F(LoadWorld, ElementsGoWhereTheContextStackSays) {
    const struct {
        const char* what;
        const char* world;
        const char* layout;
        Counts counts;
    } cases[] = {
        {"every list in the reverse of file order",
         "<ROOM NAME=\"A\"><ITEM NAME=\"P\"/><ITEM NAME=\"Q\"/><ITEM NAME=\"R\"/>"
         "<CREATURE NAME=\"k1\"/><CREATURE NAME=\"k2\"/></ROOM><ROOM NAME=\"B\"/>"
         "<ROOM NAME=\"C\"/><HERO START=\"A\"><ITEM NAME=\"a\"/><ITEM NAME=\"b\"/>"
         "<ITEM NAME=\"c\"/></HERO>",
         "C[|] B[|] A[R,Q,P|k2{},k1{}] hero:c,b,a@A",
         {3, 2, 6, 0}},
        {"loot, then the room again after the creature's closing tag",
         "<ROOM NAME=\"S\"><CREATURE NAME=\"k\"><ITEM NAME=\"mec\"/></CREATURE>"
         "<ITEM NAME=\"lampa\"/></ROOM><HERO START=\"S\"/>",
         "S[lampa|k{mec}] hero:@S",
         {1, 1, 2, 0}},
        {"a self-closing hero keeps its entry: the next outer item is carried",
         "<ROOM NAME=\"S\"/><HERO START=\"S\"/><ITEM NAME=\"x\"/><DESC T=\"Hrdina.\"/>",
         "S[|] hero:x'Hrdina.'@S",
         {1, 0, 1, 1}},
        {"descriptions of the innermost element, whatever the attribute is called",
         "<ROOM NAME=\"S\"><CREATURE NAME=\"k\"><DESC TEXT=\"Tma.\"/><ITEM NAME=\"i\">"
         "<DESC X=\"Rez.\"/></ITEM></CREATURE><DESC Y=\"Sal.\" Z=\"no\"/></ROOM>"
         "<HERO START=\"S\"><DESC A=\"Jan.\"/></HERO>",
         "S'Sal.'[|k'Tma.'{i'Rez.'}] hero:'Jan.'@S",
         {1, 1, 1, 4}},
        {"a DESC with a closing tag closes its room",
         "<ROOM NAME=\"S\"><DESC TEXT=\"Tma.\"></DESC><ITEM NAME=\"x\"/></ROOM>"
         "<HERO START=\"S\"/>",
         "S'Tma.'[|] hero:@S",
         {1, 0, 1, 1}},
        {"an item inside an item belongs nowhere, nor does what it holds",
         "<ROOM NAME=\"S\"><ITEM NAME=\"bag\"><ITEM NAME=\"coin\"><ITEM NAME=\"dust\"/>"
         "<DESC T=\"c\"/></ITEM><DESC T=\"b\"/></ITEM></ROOM><HERO START=\"S\"/>",
         "S[bag'b'|] hero:@S",
         {1, 0, 3, 2}},
        {"a self-closing room encloses nothing; outside every element nothing is linked",
         "<ITEM NAME=\"w\"/><DESC T=\"x\"/><ROOM NAME=\"A\"><ITEM NAME=\"x\"/></ROOM>"
         "<ROOM NAME=\"S\"/><ITEM NAME=\"y\"/><CREATURE NAME=\"k\"><ITEM NAME=\"l\"/>"
         "</CREATURE><HERO START=\"S\"/>",
         "S[|] A[x|] hero:@S",
         {2, 1, 4, 1}},
        {"a creature only in a room",
         "<ROOM NAME=\"S\"><CREATURE NAME=\"k\"><CREATURE NAME=\"k2\"/></CREATURE>"
         "<ITEM NAME=\"i\"><CREATURE NAME=\"k3\"><ITEM NAME=\"l\"/></CREATURE></ITEM></ROOM>"
         "<HERO START=\"S\"><CREATURE NAME=\"k4\"/></HERO>",
         "S[i|k{}] hero:@S",
         {1, 4, 2, 0}},
        {"closing tags: WORLD's does nothing, any other closes, none is left to close",
         "</X><WORLD><ROOM NAME=\"S\"></WORLD><ITEM NAME=\"a\"/></FOO><ITEM NAME=\"b\"/>"
         "</ROOM></ROOM><HERO START=\"S\"/>",
         "S[a|] hero:@S",
         {1, 0, 2, 0}},
        {"a DESC without attributes sets nothing",
         "<ROOM NAME=\"S\"><DESC TEXT=\"Sal.\"/><DESC /></ROOM><HERO START=\"S\"/>",
         "S'Sal.'[|] hero:@S",
         {1, 0, 0, 2}},
        {"element and attribute names in any letter case",
         "<room name=\"S\"><Item Name=\"x\"/><creature NAME=\"k\"></Creature></ROOM>"
         "<hero Start=\"s\"/>",
         "S[x|k{}] hero:@S",
         {1, 1, 1, 0}},
        {"a second hero inside an item the first one carries",
         "<ROOM NAME=\"S\"/><HERO NAME=\"a\" START=\"S\"><ITEM NAME=\"x\"><HERO NAME=\"b\"/>"
         "<ITEM NAME=\"y\"/></HERO><DESC T=\"late\"/></ITEM><ITEM NAME=\"z\"/></HERO>",
         "S[|] hero:z,y@S",
         {1, 0, 3, 1}},
    };
    for (const auto& c : cases) {
        // Stops the whole test on a refusal, as the layout of a refused world would tell nothing
        // about where elements went.
        ASSERT_TRUE(load(c.world)) << c.what;
        // In the last case "x" is missing from the hero's items although it was read: the second
        // HERO starts the hero afresh, dropping what the first one carried but keeping the room S.
        // "y" then goes to the new hero, his closing tag returns to "x", which takes the text
        // "late", and "z" is carried again.
        EXPECT_EQ(layout(game), c.layout) << c.what;
        // One dot for each counted element and nothing else, which also proves that stray closing
        // tags such as FOO's write no error line. The bag case has 1 room, 3 items and 2
        // descriptions, so 6 dots.
        EXPECT_EQ(console.transcript,
                  "{15}Nacitam data" +
                      std::string(c.counts.items + c.counts.rooms + c.counts.creatures +
                                      c.counts.descriptions,
                                  '.') +
                      summary(c.counts))
            << c.what;
    }
}

TEST_F(LoadWorld, DoorsLeadByNameToTheLaterNamesakeElseToTheFirstRoom) {
    ASSERT_TRUE(
        load("<ROOM NAME=\"Brana\" DOORS=\"sal Vez Nikam\"/>"
             "<ROOM NAME=\"Sal\" DOORS=\"  brana\"/>"
             "<ROOM NAME=\"SAL\" DOORS=\"\"/><HERO START=\"Brana\"/>"
             "<ROOM NAME=\"Vez\"/>"));
    // Rooms are listed in the reverse of file order: Vez is 0, SAL is 1, Sal is 2 and Brana, the
    // first in the file, is 3.
    const Room& vez = *std::next(game.roomList.begin(), 0);
    const Room& laterSal = *std::next(game.roomList.begin(), 1);
    const Room& brana = *std::next(game.roomList.begin(), 3);
    ASSERT_EQ(brana.doors.size(), 3u);
    // Of Sal and SAL, which are the same name to the loader, the one read later wins.
    EXPECT_EQ(brana.doors[0].target, &laterSal);
    // Vez stands last in the file, after the door that names it, so doors can be joined to rooms
    // only once the whole file has been read.
    EXPECT_EQ(brana.doors[1].target, &vez);
    // "Nikam" names no room, so the door falls back on the file's first room, which here is the
    // one it leaves from.
    EXPECT_EQ(brana.doors[2].target, &brana);
    EXPECT_EQ(vez.doors.size(), 0u);
    const Room& sal = *std::next(game.roomList.begin(), 2);
    // Two blanks before the name make a single nameless door, so there are two doors and not
    // three.
    ASSERT_EQ(sal.doors.size(), 2u);
    EXPECT_EQ(sal.doors[0].target, &brana);  // empty name, no empty-named room
    EXPECT_EQ(sal.doors[1].target, &brana);
    EXPECT_EQ(laterSal.doors[0].target, &brana);
}

TEST_F(LoadWorld, StartFindsTheRoomAmongThoseReadBeforeTheHero) {
    const struct {
        const char* what;
        const char* world;
        // Doors identify the room because names cannot: in the namesake case three rooms are
        // called A or a, and only a1, a2 and a3 tell them apart.
        const char* startDoor;  // the only door of the expected room names it
    } cases[] = {
        {"by name, in any letter case",
         "<ROOM NAME=\"A\" DOORS=\"a\"/><ROOM NAME=\"B\" DOORS=\"b\"/><HERO START=\"b\"/>", "b"},
        {"no such room: the first room of the file",
         "<ROOM NAME=\"A\" DOORS=\"a\"/><ROOM NAME=\"B\" DOORS=\"b\"/><HERO START=\"Z\"/>", "a"},
        {"a room after the hero is not seen",
         "<ROOM NAME=\"A\" DOORS=\"a\"/><ROOM NAME=\"B\" DOORS=\"b\"/><HERO START=\"C\"/>"
         "<ROOM NAME=\"C\" DOORS=\"c\"/>",
         "a"},
        {"of two namesakes the later one read so far",
         "<ROOM NAME=\"A\" DOORS=\"a1\"/><ROOM NAME=\"a\" DOORS=\"a2\"/><HERO START=\"A\"/>"
         "<ROOM NAME=\"A\" DOORS=\"a3\"/>",
         "a2"},
        {"an empty START finds no room but the first",
         "<ROOM NAME=\"A\" DOORS=\"a\"/><ROOM NAME=\"B\" DOORS=\"b\"/><HERO START=\"\"/>", "a"},
        {"a later HERO without START keeps the room",
         "<ROOM NAME=\"A\" DOORS=\"a\"/><ROOM NAME=\"B\" DOORS=\"b\"/><HERO START=\"B\"/>"
         "<HERO NAME=\"x\"/>",
         "b"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(load(c.world)) << c.what;
        // This check and the next stop the test before a null room is followed or a missing door
        // is indexed.
        ASSERT_NE(game.hero.room, nullptr) << c.what;
        ASSERT_EQ(game.hero.room->doors.size(), 1u) << c.what;
        EXPECT_EQ(game.hero.room->doors[0].name, c.startDoor) << c.what;
    }
}

TEST_F(LoadWorld, RefusesAWorldWithoutAStartingRoomAndReleasesEverything) {
    const struct {
        const char* what;
        const char* world;
        Counts counts;
    } cases[] = {
        {"no HERO",
         "<ROOM NAME=\"A\"><ITEM NAME=\"x\"/><CREATURE NAME=\"k\"/></ROOM>",
         {1, 1, 1, 0}},
        {"a HERO without START",
         "<ROOM NAME=\"A\"/><HERO NAME=\"Jan\" LIVE=\"10\"><ITEM NAME=\"x\"/></HERO>",
         {1, 0, 1, 0}},
        {"a HERO before every ROOM",
         "<HERO START=\"A\"><ITEM NAME=\"x\"/></HERO><ROOM NAME=\"A\"><ITEM NAME=\"y\"/></ROOM>",
         {1, 0, 2, 0}},
        {"no ROOM, and records linked nowhere",
         "<HERO START=\"A\"/><ITEM NAME=\"o\"><ITEM NAME=\"p\"/></ITEM></HERO>"
         "<CREATURE NAME=\"c\"><ITEM NAME=\"l\"/></CREATURE>",
         {0, 1, 3, 0}},
        {"START as an eleventh attribute is not read",
         "<ROOM NAME=\"A\"/><HERO NAME=\"h\" STR=\"1\" CON=\"1\" LIVE=\"1\" CURLIVE=\"1\" "
         "ATTACK=\"1\" DEF=\"1\" EXP=\"1\" DESC=\"x\" MEET=\"1\" START=\"A\"/>",
         {1, 0, 0, 0}},
        {"an empty file", "", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(load(c.world)) << c.what;
        // A refused world still shows its dots and counts; the red line follows the clearing of
        // the screen. Descriptions are left out of the sum of dots because no case here has one.
        EXPECT_EQ(console.transcript,
                  "{15}Nacitam data" +
                      std::string(c.counts.rooms + c.counts.creatures + c.counts.items, '.') +
                      summary(c.counts) + "{4}Svet nema startovni mistnost\n")
            << c.what;
        EXPECT_TRUE(game.roomList.empty()) << c.what;
        // A refusal must undo the hero as well: the second case had already given him the name Jan
        // and a life of 10.
        EXPECT_EQ(game.hero.name, "") << c.what;
        EXPECT_EQ(game.hero.live, 0) << c.what;
        EXPECT_EQ(reachable(game), (Counts{0, 0, 0, 0})) << c.what;
        // Walking the world cannot find records that were linked nowhere, such as the item "p"
        // inside "o", so the arena itself is asked whether anything is left.
        EXPECT_TRUE(game.arena.holdsNothing()) << c.what << ": everything loaded is released";
    }
}

TEST_F(LoadWorld, EveryLoadStartsFromAnEmptyWorldAndAFreshHero) {
    ASSERT_TRUE(
        load("<ROOM NAME=\"A\"/><ROOM NAME=\"B\"/><HERO NAME=\"Jan\" STR=\"5\" "
             "CURLIVE=\"3\" START=\"A\"><DESC T=\"Hrdina.\"/><ITEM NAME=\"x\"/></HERO>"));
    // Loaded straight over the first world, with no release in between. This hero gives only
    // START, so a name, strength, life, description or item seen afterwards could come only from
    // Jan.
    ASSERT_TRUE(load("<ROOM NAME=\"C\"/><HERO START=\"C\"/>"));
    EXPECT_EQ(layout(game), "C[|] hero:@C");
    EXPECT_EQ(game.hero.name, "");
    EXPECT_EQ(game.hero.str, 0);
    EXPECT_EQ(game.hero.curLive, 0);
    // Just the new room is left: A, B and the item "x" are no longer attached to anything in the
    // game.
    EXPECT_EQ(reachable(game), (Counts{1, 0, 0, 0}));
}

TEST_F(LoadWorld, CountsGoPastSixteenBits) {
    std::string world = "<ROOM NAME=\"S\">";
    // 70000 is more than the 65535 that sixteen bits can hold; a count that narrow would show
    // 4464. Each DESC replaces the text of the same room, so the world stays small however many
    // are read.
    for (int i = 0; i < 70000; ++i) {
        world += "<DESC T=\"x\"/>\n";
    }
    ASSERT_TRUE(load(world + "</ROOM><HERO START=\"S\"/>"));
    // Searches for the summary alone, so that a failure need not be read against a row of 70000
    // dots.
    EXPECT_NE(console.transcript.find("\n\n{2}Mistnosti: 1\nPotvor:    0\nPredmetu:  0\n"
                                      "Popisu:    70000\n{PAUSE 1500}{CLEAR}"),
              std::string::npos);
}

}  // namespace
}  // namespace vrdol
