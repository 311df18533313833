// The findings, each shown by a small world: where it stands, how severe it is, what it says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/checker_cases.h"

namespace vrdol {
namespace {

using namespace checker_cases;

// Each test lists small worlds with the findings they must give, and expectFindings loads, checks
// and compares them one by one. Worlds are joined from one-line pieces, so a finding's line can be
// counted from the strings; columns start at 1, and a finding about an attribute points at the
// first letter of its name. Order is part of what is tested: findings go by position, except that
// a tag which ended the load comes before what follows from it. The tests go from the structure of
// elements to attributes, start and doors, and end with the spelling of names.
TEST(CheckerFindings, WhatTheLoaderPassesOverWithTheLineItStandsOn) {
    const Case cases[] = {
        {"a tidy world", kSal + kSklep + kHero, {}},
        {"elements outside the format",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "  <ROOMS NAME=\"x\"/>\n"
         "  <ITEM/>\n"
         "</ROOM>\n" +
             kSklep + kHero,
         {{"2:3 error", "'ROOMS' hra nezna; vypise \"Chyba v XML souboru\""},
          {"3:3 error",
           "'ITEM/' hra nezna; vypise \"Chyba v XML souboru\" a prvek preskoci "
           "(pred '/' chybi mezera)"}}},
        {"a malformed self-closing tag ends the load: it comes first, and the missing HERO "
         "after it is marked as its consequence",
         kSal + kSklep + "<ITEM NAME=\"a\" / >\n" + kHero,
         {{"3:1 error", "'ITEM' nestoji hned '>'; hra vypise \"spatne   ukonceni tagu\""},
          {"1:1 error",
           "nema prvek HERO, a tak ani startovni mistnost; hra svet odmitne (\"Svet nema "
           "startovni mistnost\") (mozna jen nasledek toho, ze hra prestala soubor cist na "
           "radku 3)"}}},
        {"a value without its closing quote takes the rest of the file: the item is lost",
         kSal + kSklep +
             "<HERO NAME=\"Jan\" START=\"Sal\" CURLIVE=\"1\">\n"
             "  <ITEM NAME=\"mec\" PUT=\"2/>\n"
             "</HERO>\n",
         {{"4:3 error",
           "soubor skonci uprostred tagu 'ITEM': chybi mu '>'; hra tag zahodi a ani nic za "
           "jeho '<' nenacte (asi chybi uvozovka na konci hodnoty"}}},
        {"a HERO cut off by the end of the file: the missing HERO follows from it; a closing "
         "tag cut off there loses nothing",
         kSal + kSklep + "<HERO NAME=\"Jan\" START=\"Sal\" CURLIVE=\"1\"\n",
         {{"3:1 error", "soubor skonci uprostred tagu 'HERO': chybi mu '>'; hra tag zahodi"},
          {"1:1 error",
           "nema prvek HERO, a tak ani startovni mistnost; hra svet odmitne (\"Svet nema "
           "startovni mistnost\") (mozna jen nasledek toho, ze hra prestala soubor cist na "
           "radku 3)"}}},
        {"a closing tag cut off by the end of the file closes nothing that still counts",
         kSal + kSklep + kHero + "</WORLD",
         {}},
        {"creatures outside a room: inside a creature, and at the outer level",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<CREATURE NAME=\"vlk\">\n"
         "<CREATURE NAME=\"blecha\"/>\n"
         "</CREATURE>\n"
         "</ROOM>\n"
         "<CREATURE NAME=\"skret\"/>\n" +
             kSklep + kHero,
         {{"3:1 error", "'blecha' nestoji primo v mistnosti; hra ji nikam neumisti"},
          {"6:1 error", "'skret' nestoji primo v mistnosti"}}},
        {"an ITEM and a DESC outside any element",
         kSal + "<ITEM NAME=\"mec\"/>\n<DESC TEXT=\"Tma.\"/>\n" + kSklep + kHero,
         {{"2:1 error", "'mec' nestoji v mistnosti, v potvore ani u hrdiny"},
          {"3:1 error", "popis nestoji v zadnem prvku; hra ho nepouzije"}}},
        {"a closing tag with nothing open; WORLD's closes nothing and is fine",
         kSal + "</ROOM>\n" + kSklep + kHero + "</WORLD>\n",
         {{"2:1 error", "</ROOM> nema co uzavrit; hra ho preskoci"}}},
        {"a DESC with a closing tag closes its room: the item after it lies nowhere",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<DESC TEXT=\"Sal.\"></DESC>\n"
         "<ITEM NAME=\"mec\"/>\n"
         "</ROOM>\n" +
             kSklep + kHero,
         {{"2:1 warning", "DESC ma byt zapsany jako <DESC .../>"},
          {"3:1 error", "'mec' nestoji v mistnosti"},
          {"4:1 error", "</ROOM> nema co uzavrit"}}},
        {"a self-closing HERO takes the outer ITEM and DESC after it",
         kSal + kSklep + kHero + "<ITEM NAME=\"mec\"/>\n<DESC TEXT=\"Hrdina.\"/>\n",
         {{"4:1 warning", "predmet 'mec' stoji za <HERO .../>, ktery zustava otevreny"},
          {"5:1 warning", "popis stoji za <HERO .../>"}}},
        {"an ITEM inside an ITEM",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<ITEM NAME=\"vak\">\n"
         "<ITEM NAME=\"klic\"/>\n"
         "</ITEM>\n"
         "</ROOM>\n" +
             kSklep + kHero,
         {{"3:1 warning", "predmet 'klic' stoji v predmetu 'vak' z radku 2"}}},
        {"a closing tag closes whatever is open, here an item opened without its slash",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<ITEM NAME=\"mec\">\n"
         "</ROOM>\n" +
             kSklep + kHero,
         {{"3:1 warning", "</ROOM> uzavre predmet 'mec' z radku 2"}}},
    };
    // A case with an empty list matters as much as the others: it shows that a tidy world, or a
    // closing WORLD tag, raises no false alarm.
    for (const Case& c : cases) {
        expectFindings(c);
    }
}

// The game reads something other than what is written in these worlds, but goes on, so what is
// expected here is warnings, each telling the value or the attribute the game really uses.
TEST(CheckerFindings, AttributesTheGameIgnoresOrReadsOtherwiseThanWritten) {
    // Values at the edge show where a warning starts. EXP="-$10" is hexadecimal for -16 and fits,
    // so it is passed over, while LIVE 40000 becomes 32767 and MEET -1 becomes 0. PUT 4 is the
    // last class without a warning; -1 is used as 0 and 300 as 255. Sixteen doors are one too
    // many, and of twelve attributes the last two are dropped. END="ANO" makes no goal, so the
    // start room gets no second warning about a goal out of reach.
    const Case cases[] = {
        {"attributes an element does not use, or that the game does not know",
         "<WORLD NAME=\"Svet\">\n"
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\" MEET=\"5\" NMAE=\"x\">\n"
         "<DESC TEXT=\"Sal.\" DALSI=\"y\"/>\n"
         "<ITEM NAME =\"mec\" DESC=\"Ostry.\"/>\n"
         "<DESC />\n"
         "</ROOM>\n" +
             kSklep + kHero,
         {{"1:8 warning", "atribut NAME prvek WORLD nepouziva; hra ho preskoci"},
          {"2:32 warning", "atribut MEET prvek ROOM nepouziva"},
          {"2:41 warning", "atribut 'NMAE' hra nezna a preskoci ho"},
          {"3:19 warning", "DESC pouzije jen svuj prvni atribut; atribut 'DALSI'"},
          {"4:7 warning", "atribut 'NAME ' hra nezna a preskoci ho (mezera pred '='"},
          {"4:19 warning", "atribut DESC hra nepouziva"},
          {"5:1 warning", "DESC nema zadny atribut; hra popis nezmeni"}}},
        {"numbers that are none, and numbers beyond their field",
         kSal +
             "<ROOM NAME=\"Sklep\" END=\"A\">\n"
             "<CREATURE NAME=\"vlk\" STR=\"12 \" CON=\"abc\" MEET=\"-1\" LIVE=\"40000\" "
             "EXP=\"-$10\"/>\n"
             "</ROOM>\n" +
             kHero,
         {{"3:22 warning",
           "STR=\"12 \" neni cislo; hra pouzije 0 (za cislem nesmi stat ani mezera)"},
          {"3:32 warning", "CON=\"abc\" neni cislo; hra pouzije 0"},
          {"3:42 warning", "MEET=\"-1\" je mimo rozsah 0 az 32767; hra pouzije 0"},
          {"3:52 warning", "LIVE=\"40000\" je mimo rozsah -32768 az 32767; hra pouzije 32767"}}},
        {"an END value other than A; a small a is A",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\" END=\"ANO\"/>\n"
         "<ROOM NAME=\"Sklep\" END=\"a\"/>\n" +
             kHero,
         {{"1:32 warning", "END=\"ANO\": cilem prvek udela jen hodnota A; hra ho za cil"}}},
        {"sixteen doors and twelve attributes: the rest is dropped",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep Sklep Sklep Sklep Sklep Sklep Sklep Sklep Sklep "
         "Sklep Sklep Sklep Sklep Sklep Sklep Sklep\"/>\n"
         "<ROOM NAME=\"Sklep\" END=\"A\">\n"
         "<ITEM NAME=\"a\" NAME=\"a\" NAME=\"a\" NAME=\"a\" NAME=\"a\" NAME=\"a\" NAME=\"a\" "
         "NAME=\"a\" NAME=\"a\" NAME=\"a\" NAME=\"a\" NAME=\"a\"/>\n"
         "</ROOM>\n" +
             kHero,
         {{"1:18 warning", "DOORS uvadi 16 dveri; hra jich pouzije jen prvnich 15"},
          {"3:1 warning", "vic nez 10 atributu; hra pouzije jen prvnich 10 a dalsich 2"}}},
        {"PUT classes outside 0 to 4",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n"
         "<ITEM NAME=\"a\" PUT=\"7\"/>\n"
         "<ITEM NAME=\"b\" PUT=\"-1\"/>\n"
         "<ITEM NAME=\"c\" PUT=\"300\"/>\n"
         "<ITEM NAME=\"d\" PUT=\"4\"/>\n"
         "</ROOM>\n" +
             kSklep + kHero,
         {{"2:16 warning",
           "PUT=\"7\" neni trida 0 az 4; hra predmet necha sebrat a vzit do "
           "ruky jako PUT 2"},
          {"3:16 warning", "PUT=\"-1\" neni trida 0 az 4; hra pouzije 0 a predmet nepujde"},
          {"4:16 warning", "PUT=\"300\" neni trida 0 az 4; hra pouzije 255 a predmet necha"}}},
    };
    // The surrounding rooms and hero are complete in each case, so that nothing but the attribute
    // under test can add a finding.
    for (const Case& c : cases) {
        expectFindings(c);
    }
}

TEST(CheckerFindings, TheStartAndTheDoors) {
    const Case cases[] = {
        {"no HERO",
         kSal + kSklep,
         {{"1:1 error", "svet nema prvek HERO, a tak ani startovni mistnost; hra svet odmitne"}}},
        {"a HERO without START",
         kSal + kSklep + "<HERO NAME=\"Jan\" CURLIVE=\"1\"/>\n",
         {{"3:1 error", "HERO nema atribut START; hra svet odmitne"}}},
        {"a HERO before every room",
         kHero + kSal + kSklep,
         {{"1:18 error", "START='Sal': pred prvkem HERO nestoji zadna mistnost"}}},
        {"START names a room that stands after the HERO",
         kSal + "<HERO NAME=\"Jan\" START=\"Sklep\" CURLIVE=\"1\"/>\n" + kSklep,
         {{"2:18 error",
           "START='Sklep': zadna mistnost pred prvkem HERO se tak nejmenuje; "
           "hrdina zacne v prvni mistnosti souboru 'Sal' (mistnost toho jmena "
           "stoji az za HERO)"}}},
        {"a misspelt door and an empty one from a trailing space",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep Sklp \"/>\n" + kSklep + kHero,
         {{"1:18 error",
           "dvere 'Sklp' vedou do mistnosti, ktera neexistuje; hra je povede do "
           "prvni mistnosti souboru 'Sal'"},
          {"1:18 error", "dvere s prazdnym jmenem"}}},
        {"two rooms of one name: the doors lead to the later, and the goal is lost",
         kSal + kSklep + "<ROOM NAME=\"SKLEP\" DOORS=\"Sal\"/>\n" + kHero,
         {{"2:1 warning", "mistnost 'Sklep' ma stejne jmeno jako mistnost na radku 3"},
          {"2:1 warning", "do mistnosti 'Sklep' se hrac od startu nedostane"},
          {"2:1 warning", "cilova mistnost 'Sklep' je nedosazitelna"}}},
        {"names a player cannot type or match",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep K\xA0"
         "d\">\n"
         "<ITEM NAME=\"me\tc\"/>\n"
         "<CREATURE NAME=\" vlk\"/>\n"
         "</ROOM>\n"
         "<ROOM NAME=\"K\xA0"
         "d\" DOORS=\"Sal\"/>\n"
         "<ROOM NAME=\"Velky sal\"/>\n" +
             kSklep + kHero,
         {{"1:18 warning",
           "jmeno dveri 'K\\xA0d' obsahuje znak mimo ASCII; hrac ho nemusi umet napsat v "
           "kodovani souboru a hra u nej velka a mala pismena rozlisuje (sjednocuje jen a az z)"},
          {"2:7 warning", "jmeno predmetu 'me\\x09c' obsahuje ridici znak"},
          {"3:11 warning", "jmeno potvory ' vlk' zacina mezerou"},
          {"6:1 warning", "do mistnosti 'Velky sal' se hrac od startu nedostane"},
          {"6:7 warning", "jmeno mistnosti 'Velky sal' obsahuje mezeru; zadne dvere do ni"}}},
    };
    // Findings that share a position are compared in sequence too, so the listed order of two
    // entries at 1:18 matters.
    for (const Case& c : cases) {
        expectFindings(c);
    }
}

// The spoiling byte is the 1st, 8th, 9th, 16th and 17th of its name in turn: both ends of the
// first word of eight, the end of the second, and the byte just after each. The two good names
// hold a space and a tilde, the last printable ASCII character, so a range drawn too tight would
// show.
TEST(CheckerFindings, EveryByteOfALongNameIsLookedAt) {
    // Names of one, two and more words of eight bytes, the byte that spoils them at the edges
    // of a word and in the bytes after the last whole one.
    const struct {
        std::string name;
        const char* key;  // nullptr: nothing to say
    } names[] = {
        {"Zbrojnice ~!", nullptr},
        {"dlouhy_mec_z_oceli", nullptr},
        {"\x1F"
         "bcdefghij",
         "obsahuje ridici znak"},
        {"abcdefg\x7F"
         "ij",
         "obsahuje ridici znak"},
        {"abcdefgh\x80", "obsahuje znak mimo ASCII"},
        {"abcdefghijklmno\xFF", "obsahuje znak mimo ASCII"},
        {"abcdefghijklmnop\x1F", "obsahuje ridici znak"},
    };
    for (const auto& n : names) {
        Case c{n.name.c_str(),
               "<ROOM NAME=\"Sal\" DOORS=\"Sklep\">\n<ITEM NAME=\"" + n.name + "\"/>\n</ROOM>\n" +
                   kSklep + kHero,
               {}};
        // A good name leaves the list empty, and the check then demands that nothing at all is
        // reported.
        if (n.key != nullptr) {
            c.findings.push_back({"2:7 warning", n.key});
        }
        expectFindings(c);
    }
}

TEST(CheckerFindings, ANameNearAKnownOneIsSuggested) {
    // 'Zbrojnce' and 'ATTAK' each lack one letter, and 'ROMM' has one wrong. The capital and small
    // forms of the accented name differ in two bytes outside a to z, so the game does not match
    // them, yet they are near enough to suggest. 'XY' is also two edits from 'AB', but that is its
    // whole length, so nothing is left in common and no name is offered.
    const Case cases[] = {
        {"an attribute, an element and a door one or two edits from a known name",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep Zbrojnce\" ATTAK=\"1\">\n"
         "<ROMM NAME=\"x\"/>\n"
         "</ROOM>\n"
         "<ROOM NAME=\"Zbrojnice\" DOORS=\"Sal\"/>\n" +
             kSklep + kHero,
         {{"1:18 error",
           "dvere 'Zbrojnce' vedou do mistnosti, ktera neexistuje; hra je povede "
           "do prvni mistnosti souboru 'Sal' (asi melo byt 'Zbrojnice')"},
          {"1:41 warning", "atribut 'ATTAK' hra nezna a preskoci ho (asi melo byt ATTACK)"},
          {"2:1 error",
           "prvek 'ROMM' hra nezna; vypise \"Chyba v XML souboru\" a prvek "
           "preskoci (asi melo byt ROOM)"},
          {"4:1 warning", "do mistnosti 'Zbrojnice' se hrac od startu nedostane"}}},
        {"letters beyond ASCII in another case; names too far, or as far as they are long, "
         "get no suggestion",
         "<ROOM NAME=\"Sal\" DOORS=\"Sklep V\xC4\x9A\xC5\xBD Kuchyn XY\" FOO=\"1\">\n"
         "</ROOM>\n"
         "<ROOM NAME=\"v\xC4\x9B\xC5\xBE\" DOORS=\"Sal\"/>\n"
         "<ROOM NAME=\"Jidelna\" DOORS=\"Sal\"/>\n"
         "<ROOM NAME=\"AB\" DOORS=\"Sal\"/>\n" +
             kSklep + kHero,
         {{"1:18 warning", "jmeno dveri 'V\\xC4\\x9A\\xC5\\xBD' obsahuje znak mimo ASCII"},
          {"1:18 error",
           "dvere 'V\\xC4\\x9A\\xC5\\xBD' vedou do mistnosti, ktera neexistuje; "
           "hra je povede do prvni mistnosti souboru 'Sal' (asi melo byt "
           "'v\\xC4\\x9B\\xC5\\xBE')"},
          {"1:18 error",
           "dvere 'Kuchyn' vedou do mistnosti, ktera neexistuje; hra je povede do "
           "prvni mistnosti souboru 'Sal'"},
          {"1:18 error",
           "dvere 'XY' vedou do mistnosti, ktera neexistuje; hra je povede do "
           "prvni mistnosti souboru 'Sal'"},
          {"1:48 warning", "atribut 'FOO' hra nezna a preskoci ho"},
          {"3:1 warning", "do mistnosti 'v\\xC4\\x9B\\xC5\\xBE' se hrac od startu nedostane"},
          {"4:1 warning", "do mistnosti 'Jidelna' se hrac od startu nedostane"},
          {"5:1 warning", "do mistnosti 'AB' se hrac od startu nedostane"}}},
    };
    for (const Case& c : cases) {
        expectFindings(c);
        // And no other finding suggests a name.
        std::size_t expected = 0;
        // Counts the entries that expect a suggestion: three in the first case, one in the second.
        // This is needed because expectFindings looks for the key anywhere in the message, so a
        // suggestion added after the key for 'Kuchyn' would go unnoticed.
        for (const Expected& finding : c.findings) {
            expected += finding.key.find("(asi melo byt") != std::string::npos ? 1 : 0;
        }
        // The world is loaded a second time because expectFindings keeps its own copy and findings
        // to itself.
        std::istringstream in(c.world);
        CheckedWorld world;
        loadWorldStream(in, world);
        std::size_t suggested = 0;
        for (const Finding& finding : checkWorld(world)) {
            suggested += finding.message.find("(asi melo byt") != std::string::npos ? 1 : 0;
        }
        // More suggestions than expected means that a name too far away was offered, fewer that a
        // near one was missed.
        EXPECT_EQ(suggested, expected) << c.what;
    }
}

}  // namespace
}  // namespace vrdol
