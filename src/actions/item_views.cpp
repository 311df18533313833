// TODO: not written yet (placeholder so the tree links).
#include "actions/item_views.h"
namespace vrdol {
void describeItem(Console&, const Item&) {}
void examineItem(Game&, std::string_view) {}
void showInventory(Game&) {}
void showCharacter(Game&) {}
}  // namespace vrdol
