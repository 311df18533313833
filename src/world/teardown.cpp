// TODO: not written yet (placeholder so the tree links).
#include "world/teardown.h"
namespace vrdol {
void freeHeroItems(Hero&) {}
void freeWorld(Console&, RoomList&) {}
}  // namespace vrdol
