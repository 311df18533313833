// The program-wide state of one run: everything the shell, the loader and the actions share.
// It is passed explicitly, so a test can build a fresh game.
#pragma once

#include <string>

#include "platform/console.h"
#include "world/model.h"

namespace vrdol {

// How many exchanges a fight that can end runs at most in a game.
inline constexpr int kFightExchangeLimit = 100000;

struct Game {
    explicit Game(Console& console) : console(console) {}

    Console& console;
    WorldArena arena;   // holds the loaded world's records and texts; declared first, freed last
    RoomList roomList;  // every room of the loaded world
    Hero hero;
    bool gameRunning = false;  // true while a game is played; a goal clears it
    // The most exchanges of a fight that can end before it is broken off all the same: only
    // absurdly unbalanced numbers (a wound of 1 in thousands of strikes against a life of
    // thousands) get there. The fuzz target lowers it, since its cycled draws can keep both
    // sides missing for ever.
    int fightExchangeLimit = kFightExchangeLimit;
    // The folder in which data/ is looked up first: empty for the current directory; tests set
    // it.
    std::string dataRoot;
    // The folder holding the data/ installed with the game, looked up only when the first
    // folder has nothing of the name: empty for none.
    std::string installedDataRoot;
};

}  // namespace vrdol
