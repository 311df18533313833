// TODO: not written yet (placeholder so the tree links).
#include "actions/item_handling.h"
namespace vrdol {
void addBonuses(Hero&, const Item&) {}
void removeBonuses(Hero&, const Item&) {}
void takeItem(Game&, std::string_view) {}
void equipItem(Game&, std::string_view, ItemList&, Slot) {}
void unequipSlot(Hero&, Slot, ItemList&) {}
void dropItem(Game&, std::string_view) {}
void useItem(Game&, std::string_view, ItemList&) {}
}  // namespace vrdol
