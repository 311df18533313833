#include "shell/help.h"

namespace vrdol {

namespace {

// Fixed texts, not built from the command table: the attack line names "utok", which is no
// command word, and leaves out "parej". The command words start in column 30.
constexpr std::string_view kHelpLines[] = {
    "Ovladani hry pripomina prikazovy radek MS-DOS,",
    "nerozlisuji se mala a velka pismena. Prikazy jsou tyto:",
    "",
    "Pro chuzi                    jdi, bez, g",
    "Pro zvednuti predmetu        seber, zvedni, t",
    "Pro zahozeni predmetu        zahod, poloz, p",
    "Pro prohlednuti predmetu     zkoumat, ukaz, e",
    "Pro utok                     zabij, utok, a",
    "Pro zkoumani lokace          koukam, l",
    "Ukazani vlastnosti postavy   char, c",
    "Ukazani inventare            inv, i",
    "Pro uchopeni predmetu        leva, prava, telo",
    "Pro pouziti predmetu         pouzij, use, u",
    "Konec hry                    konec",
    "",
    "U prikazu jako jsou JDI, SEBER, ZAHOD, ZKOUMAT, ZABIJ a u prikazu",
    "pro pouziti predmetu je nutne za ne udat na co se maji pouzit.",
    "Priklad: JDI severni dvere, ZABIJ skret.",
    "Kdyz jsme u tech prikladu, tak je jedno jestli pro chuzi pouzijeme",
    "JDI nebo BEZ,...",
};

}  // namespace

void showHelp(Console& console) {
    console.clearScreen();
    // No colour of its own: the lines come out in the colour in force (white from the menu).
    for (std::string_view line : kHelpLines) {
        writeLine(console, line);
    }
    console.waitKey();
}

}  // namespace vrdol
