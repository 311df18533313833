// What Tab completes at the command prompt, from the game as it stands.
#pragma once

#include <string_view>

#include "platform/console.h"
#include "world/game.h"

namespace vrdol {

// The names that may stand at the end of `lineBeforeCursor`: in the first word the command
// words in lower case (a lone one followed by a space); after a command word the names that
// command takes here, as its action looks them up: go the doors of the hero's room; examine
// and take the items lying there; drop the items carried and held; right hand, left hand,
// body and use the items carried; attack the creatures in the room. Other words: none.
Completions completeCommand(const Game& game, std::string_view lineBeforeCursor);

}  // namespace vrdol
