// TODO: not written yet (placeholder so the tree links).
#include "actions/room_view.h"
namespace vrdol {
void describeRoom(Game&, const Room&) {}
Room* findDoorTarget(std::string_view, const Room&) { return nullptr; }
void moveThroughDoor(Game&, std::string_view) {}
}  // namespace vrdol
