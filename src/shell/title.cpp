/*
 * Draws the opening screen through the game's console, banner first and credits below, and lends
 * out the same banner lines that it draws.
 */
#include "shell/title.h"

#include "text/styles.h"

namespace vrdol {

namespace {

// "Vrdol" in block letters, each drawn with copies of itself, centred on the 80-column screen.
constexpr std::string_view kBanner[] = {
    "                       V     V              d         l",
    "                       V     V              d         l",
    "                        V   V    r rrr   dddd   ooo   l",
    "                         V V     rr     d   d  o   o  l",
    "                          V      r       dddd   ooo   ll",
};

constexpr std::string_view kCredits[] = {
    "                       Vrdol - textova dobrodruzna hra",
    "                       Naprogramoval: tym Vrdol",
    "                       Testoval: tym Vrdol",
};

}  // namespace

// The span points into a constant array that lives for the whole run, so callers may keep it; its
// length follows the array.
std::span<const std::string_view> titleBanner() {
    return kBanner;
}

void showTitle(Game& game) {
    Console& console = game.console;
    // Random draws made before this call do not come from this seed.
    console.seedRandom();
    console.clearScreen();
    // Placed after the clearing, so the banner's start does not depend on where clearScreen leaves
    // the cursor.
    console.moveCursor(1, 5);
    console.setColor(Color::RED);
    for (std::string_view line : kBanner) {
        writeLine(console, line);
    }
    writeLabel(console, "");
    writeLineEnd(console);
    writeLineEnd(console);
    for (std::string_view line : kCredits) {
        writeLine(console, line);
    }
    writeLineEnd(console);
    writeLineEnd(console);
}

}  // namespace vrdol
