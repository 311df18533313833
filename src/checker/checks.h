// The checker's parts, shared between its files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "checker/checker.h"
#include "text/keywords.h"
#include "world/loader.h"

namespace vrdol {

// The elements of the world file that the loader knows.
enum ElementKind : std::uint8_t {
    ELEMENT_ROOM,
    ELEMENT_CREATURE,
    ELEMENT_ITEM,
    ELEMENT_HERO,
    ELEMENT_DESC,
    ELEMENT_WORLD,
};

void addFinding(std::vector<Finding>& findings, TextPosition position, Severity severity,
                std::string message);

// `text` in single quotes, every byte outside printable ASCII (and the backslash) escaped as
// \xNN or \\, so that a message stays plain ASCII and shows exactly what the file holds.
std::string quoted(std::string_view text);

// The same without the quotes.
std::string escaped(std::string_view text);

// The position of the last attribute of the tag whose code is `code` (the one that counts),
// or the tag's own position when it has none.
TextPosition attributePosition(const Tag& tag, KeywordCode code, const KeywordTable& table);

// True when the element sets something from the attribute of `code` (ROOM, CREATURE, ITEM and
// HERO; DESC and WORLD set nothing from attributes by their code).
bool elementUses(ElementKind element, KeywordCode code);

// What is wrong with the attributes of one element's tag: names the element does not use or
// the game does not know, numbers that are none or do not fit, END values, DOORS past 15,
// PUT classes that do not exist, attributes past the tenth.
void checkAttributes(ElementKind element, const Tag& tag, const KeywordTable& table,
                     std::vector<Finding>& findings);

// Names a player cannot type or match: of a room and its doors, of an item or a creature.
void checkRoomNames(const Room& room, const Tag& tag, const KeywordTable& table,
                    std::vector<Finding>& findings);
void checkThingName(ElementKind element, std::string_view name, const Tag& tag,
                    const KeywordTable& table, std::vector<Finding>& findings);

// True when a door leads where its name says: the game sends a door whose name matches no
// room to the first room of the file.
bool doorFindsRoom(const Door& door);

// The fights of the creatures in the rooms the player can reach (every room when `reachable`
// is nullptr): creatures that attack or are a goal but can never be killed, attacks that can
// never end, and fights that last more than 10,000 exchanges on average, all with the hero's
// starting values.
void checkFights(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                 const std::unordered_set<const Room*>* reachable, std::vector<Finding>& findings);

// The findings about the loaded world as a whole: the start, doors, room names, reachability,
// goals and fights that cannot end.
void checkWorldShape(const CheckedWorld& world, std::vector<Finding>& findings);

// The rooms the player can reach from the start through doors; none when there is no start.
std::unordered_set<const Room*> reachableRooms(const CheckedWorld& world);

// The rooms of the world in file order (the room list holds them in reverse).
std::vector<const Room*> roomsInFileOrder(const CheckedWorld& world);

// Where a record's tag stands; line 0 when the record has none.
TextPosition positionOf(const CheckedWorld& world, const Room* room);
TextPosition positionOf(const CheckedWorld& world, const Creature* creature);
TextPosition positionOf(const CheckedWorld& world, const Item* item);

}  // namespace vrdol
