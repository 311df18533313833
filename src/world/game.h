// The program-wide state of one run: everything the shell, the loader and the actions share.
// It is passed explicitly, so a test can build a fresh game.
#pragma once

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
};

}  // namespace vrdol
