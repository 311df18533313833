// TODO: not written yet (placeholder so the tree links).
#include "world/loader.h"
namespace vrdol {
bool loadWorld(Game&) { return false; }
std::int16_t toNumber(std::string_view) { return 0; }
void parseDoors(std::string_view, Room&) {}
void resolveDoors(RoomList&) {}
}  // namespace vrdol
