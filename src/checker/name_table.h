// The room names of a world as the game matches them (a-z folded), each with the last room of
// that name in file order, the one the doors of that name lead to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vrdol {

// Rooms are known by their number in file order. The folded names are kept one after another
// and their hashes in the table, so that neither a lookup nor the table's growth ever reaches
// into a room: in a large world the rooms lie far apart in memory.
class NameTable {
  public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Adds the next room of the file, named `name`, whose roomNameHash is `hash`.
    void add(std::string_view name, std::size_t hash);
    // The number of the last room named `name` (whose roomNameHash is `hash`), or kNone.
    std::size_t lastNamed(std::string_view name, std::size_t hash) const;
    // Asks the memory for the place where a lookup of `hash` starts, so that a lookup a little
    // later finds it in the cache. Changes nothing.
    void prefetch(std::size_t hash) const;
    // The rooms, in file order, that a later room has the name of.
    std::vector<std::size_t> namedAgain() const;

  private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t nameAt = 0;  // where the folded name starts in names_
        std::size_t nameSize = 0;
        std::size_t last = kNone;  // kNone: a free slot
    };
    std::size_t slotOf(std::string_view name, std::size_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::size_t rooms_ = 0;
    std::string names_;
    std::vector<std::size_t> namedAgain_;  // in the order their names came again
};

}  // namespace vrdol
