// The world in memory: rooms with their doors, creatures and items, and the hero.
//
// Every list holds its records by value and owns them; adding a record puts it at the front,
// so a freshly loaded list is in the reverse of file order. Door targets and the hero's room
// point into the room list and own nothing.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

#include "world/arena.h"
#include "world/room_name.h"

namespace vrdol {

// Placement classes of an item (its `put`). A world file may give any class from 0 to 255; one
// above DRINK is carried and held like HAND but neither worn nor drunk.
enum class Put : std::uint8_t {
    FIXED = 0,  // cannot be picked up
    CARRY = 1,  // can only be carried
    HAND = 2,   // can be held in a hand
    BODY = 3,   // can be worn on the body
    DRINK = 4,  // can be drunk once
};

// The hero's equipment slots.
enum Slot : std::uint8_t {
    SLOT_RIGHT_HAND = 0,
    SLOT_LEFT_HAND = 1,
    SLOT_BODY = 2,
};

struct Room;

// The texts of rooms, doors, creatures and items are views: into the world file's bytes or
// into the world's arena for the loader's records, into the test's own texts for records made
// by hand. They are at most 255 bytes and never change while the world lives.

struct Door {
    std::string_view name;   // the room it leads to, as DOORS writes it; never holds a space
    Room* target = nullptr;  // set once the whole file is read
    // The name with a-z made A-Z when it has at most kWordedNameBytes bytes, set by parseDoors:
    // resolveDoors finds the target by these words without reading the name's bytes again, so
    // a door made by hand with a target of its own needs none.
    NameWords folded{};
};

struct Item {
    std::string_view name;
    std::string_view desc;
    std::uint16_t meet = 100;  // chance in percent of being noticed in a room view
    std::int16_t str = 0;      // bonuses while equipped, or once when drunk
    std::int16_t con = 0;
    std::uint16_t def = 0;
    std::uint16_t attack = 0;
    std::int16_t live = 0;     // to the hero's maximum life
    std::int16_t curLive = 0;  // healing when equipped or drunk
    Put put = Put::FIXED;
    bool isEnd = false;  // goal item: taking it wins
};

using ItemList = std::forward_list<Item, RecordAllocator<Item>>;

struct Creature {
    Creature() = default;
    // A creature whose loot list takes its memory as `memory` does; its fields are set one by
    // one, without the whole record cleared first.
    explicit Creature(const RecordAllocator<Creature>& memory) : loot(memory) {}

    std::string_view name;
    std::string_view desc;
    std::uint16_t meet = 100;
    std::uint16_t agr = 0;  // chance in percent of attacking at the start of a turn
    std::int16_t str = 0;
    std::int16_t con = 0;
    std::int16_t live = 0;  // its life; fights lower it
    std::uint16_t attack = 0;
    std::uint16_t def = 0;
    std::int32_t exp = 0;  // given to the hero who kills it
    bool isEnd = false;    // goal creature: killing it wins
    ItemList loot;
};

using CreatureList = std::forward_list<Creature, RecordAllocator<Creature>>;

inline constexpr std::size_t kMaxDoors = 15;

using DoorList = std::vector<Door, RecordAllocator<Door, ArenaLane::DOORS>>;

struct Room {
    Room() = default;
    // A room whose lists and doors take their memory as `memory` does; its fields are set one
    // by one, without the whole record cleared first.
    explicit Room(const RecordAllocator<Room>& memory)
        : creatures(memory), items(memory), doors(memory) {}

    std::string_view name;
    std::string_view desc;
    bool isEnd = false;  // goal room: entering it through a door wins
    CreatureList creatures;
    ItemList items;
    DoorList doors;  // the doors in use, at most kMaxDoors, in DOORS order
};

using RoomList = std::forward_list<Room, RecordAllocator<Room, ArenaLane::ROOMS>>;

// What putting an item on really added to the hero's statistics: each sum stops at its
// field's limits, so this can be less than the item's bonus. Taking the item off takes away
// exactly this. Current life is not in it: healing received stays.
struct AppliedBonuses {
    std::int32_t str = 0;
    std::int32_t con = 0;
    std::int32_t def = 0;
    std::int32_t attack = 0;
    std::int32_t live = 0;
};

struct Hero {
    std::string name;
    std::string desc;
    std::int16_t str = 0;
    std::int16_t con = 0;
    std::int16_t live = 0;     // maximum life
    std::int16_t curLive = 0;  // current life; the game ends when it is 0 or less
    std::uint16_t attack = 0;
    std::uint16_t def = 0;
    std::int32_t exp = 0;
    ItemList inventory;
    std::array<ItemList, 3> slots;              // each empty or holding exactly one item
    std::array<AppliedBonuses, 3> slotBonuses;  // what each slot's item added when it went in
    Room* room = nullptr;                       // where the hero is
};

}  // namespace vrdol
