/*
 * Runs the loader with an observer that turns its notes into dots and messages on the console
 * while the file is being read. When the loader returns, the counts are shown for a moment, the
 * screen is cleared, and only then is a world without a start refused.
 */
#include "shell/load_screen.h"

#include <cstdint>
#include <string_view>

#include "text/styles.h"

namespace vrdol {

namespace {

void writeCount(Console& console, std::string_view label, std::uint32_t count) {
    console.write(label);
    writeNumber(console, count);
    writeLineEnd(console);
}

void writeSummary(Console& console, const LoadCounts& counts) {
    writeLineEnd(console);
    writeLineEnd(console);
    console.setColor(Color::GREEN);
    writeCount(console, "Mistnosti: ", counts.rooms);
    writeCount(console, "Potvor:    ", counts.creatures);
    writeCount(console, "Predmetu:  ", counts.items);
    writeCount(console, "Popisu:    ", counts.descriptions);
}

}  // namespace

void showLoadProgress(Console& console, const LoadNote& note) {
    switch (note.event) {
        case LoadEvent::ROOM:
        case LoadEvent::CREATURE:
        case LoadEvent::ITEM:
        case LoadEvent::DESC:
            // Sets no colour, so dots that follow an error line come out in its red.
            console.write(".");
            break;
        case LoadEvent::UNKNOWN_ELEMENT:
            writeErrorLine(console, "Chyba v XML souboru");
            break;
        case LoadEvent::MALFORMED_TAG:
            console.write("spatne   ukonceni tagu");
            break;
        default:
            break;
    }
}

bool loadWorldOnScreen(Game& game, DataFile& file) {
    Console& console = game.console;
    writeLabel(console, "Nacitam data");
    LoadOptions options;
    // The console is captured by reference, which holds because the observer is used only within
    // this function.
    options.observer = [&console](const LoadNote& note) { showLoadProgress(console, note); };
    const LoadResult result = loadWorld(file, game.arena, game.roomList, game.hero, options);
    writeSummary(console, result.counts);
    console.pause(1500);
    // Cleared before the refusal is written, so that its line stays on the screen; the counts
    // appear for a refused world too.
    console.clearScreen();
    if (!result.hasStart) {
        writeErrorLine(console, "Svet nema startovni mistnost");
        return false;
    }
    return true;
}

}  // namespace vrdol
