// Names as the player meets them: typed after a command word and matched with only the
// letters a to z folded, so some names can be written in a file but never typed or matched.
#pragma once

#include <string_view>
#include <vector>

#include "checker/attribute_checks.h"
#include "checker/finding.h"
#include "world/attributes.h"
#include "world/model.h"
#include "world/room_index.h"
#include "xml/tag_reader.h"

namespace vrdol {

// Names a player cannot type or match: of a room and its doors, of an item or a creature.
void checkRoomNames(const Room& room, const PlacedTag& tag, std::vector<Finding>& findings);
void checkThingName(ElementKind element, std::string_view name, const PlacedTag& tag,
                    std::vector<Finding>& findings);

// True when a door, whose target `rooms` gave, leads where its name says: the game sends a door
// whose name matches no room to the index's fallback, the first room of the file, so only a door
// to that room has its name compared.
bool doorFindsRoom(const Door& door, const RoomIndex& rooms);

}  // namespace vrdol
