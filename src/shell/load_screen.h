// Loading a world with the screen the player sees meanwhile: the progress dots, the loader's
// error lines, the four counts, the pause, and the refusal of a world without a start.
#pragma once

#include "world/game.h"
#include "world/loader.h"
#include "xml/tag_reader.h"

namespace vrdol {

// Loads `file` into `game.roomList` and `game.hero`, writing "Nacitam data", a dot for each
// ROOM, CREATURE, ITEM and DESC, "Chyba v XML souboru" for an unknown element and "spatne
// ukonceni tagu" for a malformed tag as they come, then the counts in green; pauses 1.5 s and
// clears the screen. False, with the refusal line written and nothing loaded, when the world
// gives the hero no starting room.
bool loadWorldOnScreen(Game& game, DataFile& file);

// What the player sees of one event of the loader while the file is read: a dot, an error
// line, the malformed tag's message, or nothing.
void showLoadProgress(Console& console, const LoadNote& note);

}  // namespace vrdol
