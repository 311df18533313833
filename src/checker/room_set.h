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

    // Gives `room` the marks of `marks` besides those it has, joining the set if it is not in
    // it yet; returns the marks it had before (none for a room new to the set).
    std::uint8_t mark(const Room* room, std::uint8_t marks);
    // The marks of `room`, none when it is not in the set.
    std::uint8_t marks(const Room* room) const;
    // True when `room` carries every mark of `marks`.
    bool has(const Room* room, std::uint8_t marks) const;
    // Asks the memory for the place where `room`'s marks are looked up, so that a lookup a
    // little later finds it in the cache. Changes nothing.
    void prefetch(const Room* room) const;

  private:
    // A room's address with its marks in the low bits, which the address of a record aligned as
    // a room never uses: half the memory of an address and a byte of marks side by side. 0: a
    // free place.
    using Slot = std::uintptr_t;
    static constexpr Slot kMarkMask = ROOM_REACHED | ROOM_ENTERED_BY_DOOR;
    static_assert(alignof(Room) > kMarkMask, "a room's address leaves the low bits for its marks");

    static const Room* roomIn(Slot slot) {
        return reinterpret_cast<const Room*>(slot & ~kMarkMask);
    }
    static std::uint8_t marksIn(Slot slot) { return static_cast<std::uint8_t>(slot & kMarkMask); }
    std::size_t slotOf(const Room* room) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace vrdol
