// TODO: not written yet (placeholder so the tree links).
#include "actions/combat.h"
namespace vrdol {
void fight(Game&, std::string_view) {}
void creatureAttacks(Game&, CreatureList&) {}
void dropLoot(Game&, Creature&, Room&) {}
}  // namespace vrdol
