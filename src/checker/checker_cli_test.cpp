// The vrdol-check program: its output and exit codes, the map, and the worlds the game ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "checker/checker.h"

namespace vrdol {
namespace {

// Calls runChecker in this process, with string streams for its output and errors, and compares
// exit codes and text word for word, so a changed message or order of findings shows up here. The
// program tests go through run() and read worlds from the folder the build names in this constant.
// A map can also be drawn from memory: load a stream into a CheckedWorld, then hand that to
// worldMap. The last test loads the game's own worlds and expects no finding in them.
const std::string kTestData = VRDOL_CHECKER_TESTDATA;

// The code starts at -1, a value no test here expects, so a result that was never filled in cannot
// pass for a real one.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// The streams are made anew on each call, so two runs in one test cannot mix their output. The
// arguments start with the first file or option, without the program's own name.
Outcome run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome result;
    result.code = runChecker(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(CheckerProgram, ACleanWorldGivesOnlyTheSummaryAndExitCode0) {
    const Outcome result = run({kTestData + "/clean.xml"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "Souboru: 1, chyb: 0, varovani: 0\n");
    EXPECT_EQ(result.err, "");
}

// Sorting is by line, then by column: 1:20, 2:3, 4:1 twice, 4:28. Two of these five are errors and
// three are warnings, which gives the counts in the summary.
TEST(CheckerProgram, FindingsComeOneALineSortedByPositionWithExitCode1) {
    const std::string file = kTestData + "/faults.xml";
    const Outcome result = run({file});
    EXPECT_EQ(result.code, 1);
    // Found in another order: the loader's findings while reading, the world's after it.
    EXPECT_EQ(result.out,
              file +
                  ":1:20: error: dvere 'Sklp' vedou do mistnosti, ktera neexistuje; hra je "
                  "povede do prvni mistnosti souboru 'Brana' (asi melo byt 'Sklep')\n" +
                  file +
                  ":2:3: error: prvek 'ROOMS' hra nezna; vypise \"Chyba v XML souboru\" a "
                  "prvek preskoci (asi melo byt ROOM)\n" +
                  file + ":4:1: warning: do mistnosti 'Sklep' se hrac od startu nedostane\n" +
                  file +
                  ":4:1: warning: cilova mistnost 'Sklep' je nedosazitelna: vyhru prinese jen "
                  "vstup dvermi a zadne dvere z mist, kam se hrac dostane, do ni nevedou\n" +
                  file + ":4:28: warning: atribut MEET prvek ROOM nepouziva; hra ho preskoci\n" +
                  "Souboru: 1, chyb: 2, varovani: 3\n");
}

// The traps a world author walks into without a word from the game: a misspelt door and
// attribute (with the names meant), a value cut inside a UTF-8 letter, a quote left out, a
// hero without current life; and a load that a malformed tag stopped, reported before what
// follows from it.
TEST(CheckerProgram, TrapsTheGamePassesOverAreNamedWithTheirCause) {
    const std::string traps = kTestData + "/traps.xml";
    const std::string stopped = kTestData + "/stopped.xml";
    const Outcome result = run({traps, stopped});
    EXPECT_EQ(result.code, 1);
    // The stop at 2:1 is the cause, so it is reported before the findings at 1:1 and 1:18,
    // although those stand earlier in the file. These three carry this ending, which names the
    // line where reading stopped. The summary adds both files: 1 + 3 errors and 6 + 1 warnings.
    const std::string stop = " (mozna jen nasledek toho, ze hra prestala soubor cist na radku 2)";
    EXPECT_EQ(result.out,
              traps +
                  ":1:18: error: dvere 'Zbrojnce' vedou do mistnosti, ktera neexistuje; hra je "
                  "povede do prvni mistnosti souboru 'Sal' (asi melo byt 'Zbrojnice')\n" +
                  traps +
                  ":2:13: warning: hodnota atributu TEXT ma 256 bajtu; hra si necha jen prvnich "
                  "254 a zbylych 2 zahodi: rez pada na radek 2, sloupec 267, za "
                  "'...aaaaaaaaaaaaaaa\\xC4', doprostred znaku UTF-8, jehoz zacatek hra na "
                  "obrazovce vynecha\n" +
                  traps +
                  ":3:13: warning: u hodnoty atributu NAME asi chybi uvozovka: hodnota "
                  "'stit PUT=' konci znakem '='; hra cte hodnotu vzdy az k dalsi uvozovce\n" +
                  traps + ":3:23: warning: atribut '3\" DEF' hra nezna a preskoci ho\n" + traps +
                  ":6:1: warning: do mistnosti 'Zbrojnice' se hrac od startu nedostane\n" + traps +
                  ":7:1: warning: HERO nema atribut CURLIVE; nahrana hra (volba 2 v menu) tak "
                  "zacne se zivotem 0 a skonci po prvnim tahu bez jedineho slova; nove hry se to "
                  "netyka, ta zacina s plnym zivotem (LIVE)\n" +
                  traps +
                  ":7:30: warning: atribut 'ATTAK' hra nezna a preskoci ho (asi melo byt "
                  "ATTACK)\n" +
                  stopped +
                  ":2:1: error: za '/' v tagu 'ITEM' nestoji hned '>'; hra vypise \"spatne   "
                  "ukonceni tagu\" a zbytek souboru uz nenacte\n" +
                  stopped +
                  ":1:1: error: svet nema prvek HERO, a tak ani startovni mistnost; hra svet "
                  "odmitne (\"Svet nema startovni mistnost\")" +
                  stop + "\n" + stopped +
                  ":1:1: warning: svet nema zadny cil (END=\"A\" u mistnosti, potvory ani "
                  "predmetu); hru pujde jen prohrat nebo ukoncit" +
                  stop + "\n" + stopped +
                  ":1:18: error: dvere 'Sklep' vedou do mistnosti, ktera neexistuje; hra je "
                  "povede do prvni mistnosti souboru 'Sal'" +
                  stop + "\n" + "Souboru: 2, chyb: 4, varovani: 7\n");
}

// Exit code 2 outranks 1: faults.xml alone gives 1, but beside a missing file the run gives 2. Its
// findings are still counted, and the unreadable file counts among the files too.
TEST(CheckerProgram, AFileThatCannotBeReadGivesExitCode2WhateverTheOthersHold) {
    const std::string missing = kTestData + "/missing.xml";
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string summary;
    } cases[] = {
        {"alone", {missing}, "Souboru: 1, chyb: 0, varovani: 0, neprectenych souboru: 1\n"},
        {"beside a world with errors",
         {kTestData + "/faults.xml", missing},
         "Souboru: 2, chyb: 2, varovani: 3, neprectenych souboru: 1\n"},
        {"a folder", {kTestData}, "Souboru: 1, chyb: 0, varovani: 0, neprectenych souboru: 1\n"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.args);
        EXPECT_EQ(result.code, 2) << c.what;
        // The message is expected to name the last argument, so a new case must put its one
        // unreadable path at the end.
        EXPECT_EQ(result.err, c.args.back() + ": error: soubor nejde precist\n") << c.what;
        EXPECT_TRUE(result.out.ends_with(c.summary)) << c.what << "\n" << result.out;
    }
}

TEST(CheckerProgram, AWrongCommandLineShowsTheUsageWithExitCode2) {
    const std::vector<std::string> wrong[] = {{}, {"--map"}, {"--map", "a", "b"}, {"--mapa", "a"}};
    for (const auto& args : wrong) {
        const Outcome result = run(args);
        // The lists hold 0, 1, 3 and 2 arguments, so the size alone tells which one failed.
        EXPECT_EQ(result.code, 2) << args.size();
        EXPECT_TRUE(result.err.starts_with("pouziti: vrdol-check SOUBOR...")) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // Usage that was asked for is a result and goes to standard output with code 0; after a wrong
    // call it goes to standard error.
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("pouziti: vrdol-check SOUBOR..."));
}

TEST(CheckerMap, RoomsAreNodesDoorsAreEdgesAndADoorToAMissingRoomIsRed) {
    // Brana is r1 and Sklep r2, in file order. Their doors to each other become one edge with
    // dir=both, while Veza names no room, so its red edge goes to the first room, here Brana
    // itself. The key is carried by the rat and is listed with it, not among the room's items. The
    // last item's name ends in a backslash: left single, it would escape the quote that closes the
    // label.
    std::istringstream in(
        "<ROOM NAME=\"Brana\" DOORS=\"Sklep Veza\">\n"
        "<CREATURE NAME=\"krysa\" END=\"A\"><ITEM NAME=\"klic\"/></CREATURE>\n"
        "<ITEM NAME=\"lampa\"/>\n"
        "<ITEM NAME=\"h\xA0"
        "k\\\"/>\n"
        "</ROOM>\n"
        "<ROOM NAME=\"Sklep\" DOORS=\"Brana\" END=\"A\"/>\n"
        "<HERO START=\"Brana\"/>\n");
    CheckedWorld world;
    loadWorldStream(in, world);
    // The item's code page letter is UTF-8 in the map, and its backslash is escaped.
    EXPECT_EQ(worldMap(world),
              "digraph vrdol {\n"
              "  node [shape=box];\n"
              "  r1 [label=\"Brana\\n[start]\\npotvora: krysa [cil] (nese: klic)\\npredmety: "
              "lampa, h\xC3\xA1"
              "k\\\\\", penwidth=3];\n"
              "  r2 [label=\"Sklep\\n[cil]\", peripheries=2, color=darkgreen];\n"
              "  r1 -> r2 [dir=both];\n"
              "  r1 -> r1 [label=\"Veza (neexistuje)\", color=red, fontcolor=red, "
              "style=dashed];\n"
              "}\n");
}

// The start, the goals, a room nobody reaches, a pair of doors both ways as one edge, and a
// misspelt door drawn to the room the game really takes the hero to: the first of the file.
TEST(CheckerMap, TheProgramDrawsTheMapOfAFileWithItsMarks) {
    // The misspelt door is the reason r4 is marked unreachable: it leads from r2 to r1, and no
    // other edge enters r4, whose own door only leads out.
    const Outcome result = run({"--map", kTestData + "/map.xml"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "digraph vrdol {\n"
              "  node [shape=box];\n"
              "  r1 [label=\"Brana\\n[start]\\npotvora: krysa [cil] (nese: klic)\", penwidth=3];\n"
              "  r2 [label=\"Sklep\\n[cil]\", peripheries=2, color=darkgreen];\n"
              "  r3 [label=\"Vez\"];\n"
              "  r4 [label=\"Zbrojnice\\n[nedosazitelna]\\npredmety: mec [cil]\", style=dashed, "
              "color=gray50, fontcolor=gray50];\n"
              "  r1 -> r2 [dir=both];\n"
              "  r2 -> r1 [label=\"Zbrojnce (neexistuje)\", color=red, fontcolor=red, "
              "style=dashed];\n"
              "  r2 -> r3;\n"
              "  r4 -> r1;\n"
              "}\n");
    EXPECT_EQ(run({"--map", kTestData + "/missing.xml"}).code, 2);
}

TEST(ShippedWorlds, CheckClean) {
    const std::filesystem::path data = VRDOL_DATA_DIR;
    // Without this check a folder holding no worlds would pass, as the loop below would have
    // nothing to look at.
    ASSERT_TRUE(std::filesystem::is_regular_file(data / "data.xml"));
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        // A fresh world for each file, so that nothing of one is judged together with another.
        CheckedWorld world;
        ASSERT_TRUE(loadWorldFile(entry.path().string(), world)) << entry.path();
        std::string all;
        for (const Finding& finding : checkWorld(world)) {
            all += formatFinding(entry.path().filename().string(), finding) + "\n";
        }
        // Warnings count here as well as errors: a shipped world must give no finding of either
        // kind. The collected text shows them together when it fails.
        EXPECT_EQ(all, "") << entry.path();
    }
}

}  // namespace
}  // namespace vrdol
