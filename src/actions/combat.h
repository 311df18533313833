// Fights between the hero and the creatures of the hero's room.
#pragma once

#include <string_view>

#include "world/game.h"

namespace vrdol {

// The attack command: fights the named creature of the hero's room until one side is dead.
void fight(Game& game, std::string_view name);

// At the start of every turn: one random(100); the first creature of `creatures` may attack.
// True when it attacked and a fight was fought.
bool creatureAttacks(Game& game, CreatureList& creatures);

// A kill's end: the creature's loot joins the end of the room's items, the creature is gone.
void dropLoot(Game& game, Creature& creature, Room& room);

}  // namespace vrdol
