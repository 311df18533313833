// Rooms with a few marks each, in one flat table: a world of a hundred thousand rooms costs one
// allocation, and a lookup touches one place of one array, never the room itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/model.h"

namespace vrdol {

// The marks a room can carry.
enum RoomMark : std::uint8_t {
    ROOM_REACHED = 1,          // the player can be in it
    ROOM_ENTERED_BY_DOOR = 2,  // a door from a room the player can be in leads into it
};

class RoomSet {
  public:
    // A set with room for `expected` rooms before it grows.
    explicit RoomSet(std::size_t expected = 0);

    // The marks of `room`, which joins the set with none if it is not in it yet; valid until
    // the next call of marksOf.
    std::uint8_t& marksOf(const Room* room);
    // The marks of `room`, none when it is not in the set.
    std::uint8_t marks(const Room* room) const;
    // True when `room` carries every mark of `marks`.
    bool has(const Room* room, std::uint8_t marks) const;
    // Asks the memory for the place where `room`'s marks are looked up, so that a lookup a
    // little later finds it in the cache. Changes nothing.
    void prefetch(const Room* room) const;

  private:
    struct Slot {
        const Room* room = nullptr;  // nullptr: free
        std::uint8_t marks = 0;
    };
    std::size_t slotOf(const Room* room) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace vrdol
