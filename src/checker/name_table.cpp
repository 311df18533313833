/*
 * Maps each folded room name to the last room added under it, in a hash table probed slot by slot.
 * Rooms are numbered by the order of add calls, so they must be added in file order. Growing
 * before each insertion keeps at least half the slots free, which is what ends slotOf's search.
 */
#include "checker/name_table.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace vrdol {

// Needs a non-empty table whose size is a power of two, as the mask relies on it.
std::size_t NameTable::slotOf(std::string_view name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (;;) {
        const Slot& slot = slots_[at];
        if (slot.last == kNone ||
            (slot.hash == hash &&
             sameIgnoringCase(name, std::string_view(names_).substr(slot.nameAt, slot.nameSize)))) {
            return at;
        }
        at = (at + 1) & mask;
    }
}

void NameTable::grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.last == kNone) {
            continue;
        }
        // Names in the old table are distinct, so the stored hash alone finds a free slot.
        std::size_t at = slot.hash & mask;
        while (slots_[at].last != kNone) {
            at = (at + 1) & mask;
        }
        slots_[at] = slot;
    }
}

void NameTable::add(std::string_view name, std::size_t hash) {
    // With 64 slots the 32nd name fits; before the next add, 33 * 2 exceeds 64 and the table
    // doubles.
    if ((used_ + 1) * 2 > slots_.size()) {
        grow();
    }
    Slot& slot = slots_[slotOf(name, hash)];
    if (slot.last == kNone) {
        slot.hash = hash;
        slot.nameAt = names_.size();
        slot.nameSize = name.size();
        for (const char c : name) {
            names_ += upcaseChar(c);
        }
        ++used_;
    } else {
        // If rooms 0, 3 and 5 share a name, 0 and 3 are recorded and 5 stays last.
        namedAgain_.push_back(slot.last);
    }
    slot.last = rooms_++;
}

std::size_t NameTable::lastNamed(std::string_view name, std::size_t hash) const {
    return slots_.empty() ? kNone : slots_[slotOf(name, hash)].last;
}

void NameTable::prefetch(std::size_t hash) const {
#if defined(__GNUC__) || defined(__clang__)
    if (!slots_.empty()) {
        __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }
#else
    (void)hash;
#endif
}

std::vector<std::size_t> NameTable::namedAgain() const {
    std::vector<std::size_t> rooms = namedAgain_;
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

}  // namespace vrdol
