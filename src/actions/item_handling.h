// Taking, holding, wearing, dropping and drinking items, and the bonuses they give the hero.
#pragma once

#include <string_view>

#include "world/game.h"

namespace vrdol {

// Adds the item's bonuses to the hero, each sum stopping at its field's limits (current life
// capped at maximum life); returns what was really added.
AppliedBonuses addBonuses(Hero& hero, const Item& item);

// Takes off what putting an item on added, all but healing: a lower maximum can still take
// current life down.
void removeBonuses(Hero& hero, const AppliedBonuses& applied);

// The take command: from the hero's room into the inventory; a goal item wins.
void takeItem(Game& game, std::string_view name);

// The hand and body commands: from `source` into `slot`, replacing what the slot held.
void equipItem(Game& game, std::string_view name, ItemList& source, Slot slot);

// Empties `slot`, which must hold an item: its bonuses come off, it goes to the front of
// `destination`.
void unequipSlot(Hero& hero, Slot slot, ItemList& destination);

// The drop command: a carried item, else an equipped one, into the hero's room.
void dropItem(Game& game, std::string_view name);

// The use command: drinks a drinkable item of `source`; its bonuses stay, the item is gone.
void useItem(Game& game, std::string_view name, ItemList& source);

}  // namespace vrdol
