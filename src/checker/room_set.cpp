#include "checker/room_set.h"

#include "world/prefetch.h"

namespace vrdol {

namespace {

// A table of at least 64 places, a power of two, at most half full with `rooms` rooms.
std::size_t tableSizeFor(std::size_t rooms) {
    std::size_t size = 64;
    while (size < rooms * 2) {
        size *= 2;
    }
    return size;
}

// Where the lookup of `room` starts in a table of `size` places, a power of two.
std::size_t firstSlotOf(const Room* room, std::size_t size) {
    const auto address = reinterpret_cast<std::uintptr_t>(room);
    return static_cast<std::size_t>((address >> 3) * 0x9E3779B97F4A7C15ull >> 20) & (size - 1);
}

}  // namespace

RoomSet::RoomSet(std::size_t expected) : slots_(tableSizeFor(expected)) {}

std::size_t RoomSet::slotOf(const Room* room) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = firstSlotOf(room, slots_.size());
    while (slots_[at] != 0 && roomIn(slots_[at]) != room) {
        at = (at + 1) & mask;
    }
    return at;
}

void RoomSet::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot slot : old) {
        if (slot != 0) {
            slots_[slotOf(roomIn(slot))] = slot;
        }
    }
}

std::uint8_t RoomSet::mark(const Room* room, std::uint8_t marks) {
    std::size_t at = slotOf(room);
    if (slots_[at] == 0) {
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
            at = slotOf(room);
        }
        slots_[at] = reinterpret_cast<Slot>(room);
        ++used_;
    }
    const std::uint8_t before = marksIn(slots_[at]);
    slots_[at] |= marks & kMarkMask;
    return before;
}

void RoomSet::prefetch(const Room* room) const {
    vrdol::prefetch(&slots_[firstSlotOf(room, slots_.size())]);
}

std::uint8_t RoomSet::marks(const Room* room) const {
    return marksIn(slots_[slotOf(room)]);
}

bool RoomSet::has(const Room* room, std::uint8_t marks) const {
    const Slot slot = slots_[slotOf(room)];
    return slot != 0 && (marksIn(slot) & marks) == marks;
}

}  // namespace vrdol
