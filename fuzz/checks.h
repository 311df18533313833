// The invariants every fuzz target checks after each input, beyond "it did not crash". A breach
// prints what broke and stops the process with a trap, which libFuzzer reports as a finding.
#pragma once

#include <string_view>

#include "world/game.h"
#include "xml/tag_reader.h"

namespace vrdol::fuzz {

// Stops the process with `what` on stderr when `holds` is false.
void require(bool holds, const char* what);

// The screen text holds no byte a terminal would obey: no C0 control but line feed and tab, no
// DEL, no C1 control (U+0080 to U+009F), and it is valid UTF-8.
void checkTranscript(std::string_view transcript);

// Every text of the tag is within the reader's limits, and it has at most ten attributes.
void checkTagLimits(DataFile& file, const Tag& tag);

// The world in `game` is whole: every list ends; no room, creature or item is held by two
// lists or slots; every door leads to a room of the list; while there are rooms, the
// hero's room, when set, is one of them; no slot holds more than one item; no text is longer
// than a short text.
void checkWorld(const Game& game);

// The game holds no world record any more.
void checkReleased(const Game& game);

}  // namespace vrdol::fuzz
