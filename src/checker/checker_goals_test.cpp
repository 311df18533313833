// The findings about the world as a whole, each shown by a small world: rooms and goals the
// player cannot reach, and fights that cannot be won, cannot end or last for ages.
#include <gtest/gtest.h>

#include <string>

#include "checker/checker_cases.h"

namespace vrdol {
namespace {

using namespace checker_cases;

// Feeds small worlds to expectFindings, which loads each one, checks it and compares the findings
// in order with those listed. The count must match too, so a room, goal or creature with no entry
// in the list is thereby shown to be fine. The cases go from the map (rooms and goals out of
// reach) to the fights, whose outcome is worked out from the numbers of the hero, the creature and
// the items in the world. Positions count the lines of the joined strings, where kSal, kSklep and
// kHero take one line each.
TEST(CheckerFindings, RoomsGoalsAndFightsThePlayerCannotReachOrEnd) {
    // A fight's length is the life to take away divided by the mean wound. For LIVE 3000 and a
    // mean wound of 0.2 that is 3001 / 0.2 = 15005 exchanges, above the limit of 10000, so 'obr'
    // is reported. 'ogr' with LIVE 300 needs 301 / 0.2 = 1505 and is not; nor is a mean wound of
    // 1.65, as 3001 / 1.65 is about 1819. In the last case the two creatures named 'obr' have the
    // same numbers, and each still gets its own warning.
    const Case cases[] = {
        {"a room no door leads to",
         kSal + kSklep + "<ROOM NAME=\"Les\" DOORS=\"Sal\"/>\n" + kHero,
         {{"3:1 warning", "do mistnosti 'Les' se hrac od startu nedostane"}}},
        {"no goal at all",
         kSal + "<ROOM NAME=\"Sklep\"/>\n" + kHero,
         {{"1:1 warning", "svet nema zadny cil"}}},
        {"goals out of reach: the start room, a fixed item, goals behind no door",
         "<ROOM NAME=\"Sal\" END=\"A\">\n"
         "<ITEM NAME=\"socha\" END=\"A\"/>\n"
         "</ROOM>\n"
         "<ROOM NAME=\"Les\" DOORS=\"Sal\">\n"
         "<ITEM NAME=\"klic\" END=\"A\" PUT=\"1\"/>\n"
         "<CREATURE NAME=\"drak\" END=\"A\"/>\n"
         "</ROOM>\n" +
             kHero,
         {{"1:1 warning",
           "cilova mistnost 'Sal' je nedosazitelna: vyhru prinese jen vstup "
           "dvermi"},
          {"2:1 warning", "cilovy predmet 'socha' nejde sebrat (PUT 0)"},
          {"4:1 warning", "do mistnosti 'Les' se hrac od startu nedostane"},
          {"5:1 warning", "cilovy predmet 'klic' lezi v mistnosti, kam se hrac nedostane"},
          {"6:1 warning", "cilova potvora 'drak' je v mistnosti, kam se hrac nedostane"}}},
        {"an aggressive creature at life 0 against a hero without attack; one that can wound "
         "him has a fight that ends, but nobody can kill it; one that never attacks is fine",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<CREATURE NAME=\"stin\" AGR=\"50\"/>\n"
         "<CREATURE NAME=\"krysa\" AGR=\"50\" LIVE=\"3\" ATTACK=\"3\" STR=\"1\"/>\n"
         "<CREATURE NAME=\"socha\"/>\n"
         "</ROOM>\n" +
             kSklep + kHero,
         {{"2:1 warning", "potvora 'stin' utoci sama (AGR 50), ale zabit nejde"},
          {"2:1 warning",
           "potvora 'stin' utoci sama (AGR 50), ale jeji boj s hrdinou nema "
           "konce: s hodnotami, se kterymi hrdina zacina, nezrani on ji ani ona jeho; hra boj "
           "hned ukonci"},
          {"3:1 warning",
           "potvora 'krysa' utoci sama (AGR 50), ale zabit nejde: hrdina ji nezrani ani se "
           "vsemi predmety sveta (jeho nejsilnejsi uder nepresahne jeji CON 0)"}}},
        {"a goal nobody can kill although the world has a sword, and a fight of 15005 exchanges "
         "on average: LIVE 3000 falls below 0 after 3001 points of mean wound 0.2",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<ITEM NAME=\"mec\" PUT=\"2\" ATTACK=\"5\" STR=\"2\"/>\n"
         "<CREATURE NAME=\"obr\" LIVE=\"3000\" DEF=\"10\" CON=\"5\"/>\n"
         "<CREATURE NAME=\"golem\" END=\"A\" LIVE=\"10\" CON=\"16\"/>\n"
         "<CREATURE NAME=\"ogr\" LIVE=\"300\" DEF=\"10\" CON=\"5\"/>\n"
         "</ROOM>\n" +
             kSklep + "<HERO NAME=\"Jan\" ATTACK=\"10\" START=\"Sal\" CURLIVE=\"1\"/>\n",
         {{"3:1 warning",
           "boj s potvorou 'obr' potrva s hodnotami, se kterymi hrdina zacina, v prumeru asi "
           "15005 vymen uderu (vic nez 10000); hra ho po 100000 vymenach ukonci"},
          {"4:1 warning", "potvora 'golem' je cil, ale zabit nejde"}}},
        {"creatures that share some of their numbers have fights of their own: with DEF 10 "
         "and CON 0 the mean wound is 1.65 (1819 exchanges), with DEF 0 and CON 5 it is 1, and a "
         "wolf that strikes back ends its fight at once",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<CREATURE NAME=\"obr\" LIVE=\"3000\" DEF=\"10\" CON=\"5\"/>\n"
         "<CREATURE NAME=\"ogr\" LIVE=\"3000\" DEF=\"10\"/>\n"
         "<CREATURE NAME=\"troll\" LIVE=\"3000\" CON=\"5\"/>\n"
         "<CREATURE NAME=\"vlk\" LIVE=\"3000\" DEF=\"10\" CON=\"5\" ATTACK=\"3\"/>\n"
         "<CREATURE NAME=\"obr\" LIVE=\"3000\" DEF=\"10\" CON=\"5\"/>\n"
         "</ROOM>\n" +
             kSklep + "<HERO NAME=\"Jan\" ATTACK=\"10\" START=\"Sal\" CURLIVE=\"1\"/>\n",
         {{"2:1 warning",
           "boj s potvorou 'obr' potrva s hodnotami, se kterymi hrdina zacina, "
           "v prumeru asi 15005 vymen uderu"},
          {"6:1 warning",
           "boj s potvorou 'obr' potrva s hodnotami, se kterymi hrdina zacina, "
           "v prumeru asi 15005 vymen uderu"}}},
    };
    // A case with the wrong number of findings ends only its own call of expectFindings, because a
    // failed ASSERT returns from the function it stands in; the cases after it still run.
    for (const Case& c : cases) {
        expectFindings(c);
    }
}

}  // namespace
}  // namespace vrdol
