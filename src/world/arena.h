// The memory of one world: its records, the nodes of its lists and the texts that are not views
// into the world file, taken in large blocks in file order and released all at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/page_advice.h"
#include "xml/char_source.h"

namespace vrdol {

// Which run of the arena a record's memory comes from. Each lane fills blocks of its own in
// file order, so that records walked one after another, as teardown walks the room list and
// the loader the doors, lie one after another in memory however the file nests them.
enum class ArenaLane : std::uint8_t {
    RECORDS = 0,  // creatures, items, the nodes of their lists, and kept texts
    ROOMS = 1,    // the nodes of the room list
    DOORS = 2,    // the rooms' door arrays
};

inline constexpr std::size_t kArenaLanes = 3;

class WorldArena {
  public:
    WorldArena() = default;
    WorldArena(const WorldArena&) = delete;
    WorldArena& operator=(const WorldArena&) = delete;

    // Room for `bytes` bytes aligned to `align` (a power of two, at most
    // alignof(std::max_align_t)) in `lane`, valid until release. Inline, so that a record's
    // allocation is a few instructions while the lane's newest block has room.
    void* allocate(std::size_t bytes, std::size_t align, ArenaLane lane = ArenaLane::RECORDS) {
        Run& run = runs_[static_cast<std::size_t>(lane)];
        const std::size_t pad = -reinterpret_cast<std::uintptr_t>(run.next) & (align - 1);
        if (run.next == nullptr || pad + bytes > run.left) {
            startBlock(run, bytes);
            return allocate(bytes, align, lane);
        }
        std::byte* at = run.next + pad;
        run.next = at + bytes;
        run.left -= pad + bytes;
        return at;
    }

    // Takes over the records of `records`, a list of this arena's records that own nothing
    // outside it, and leaves `records` empty: they end with the arena's memory at release,
    // without a walk along them to run their destructors.
    template <class List>
    void leave(List& records) {
        List& left = *::new (allocate(sizeof(List), alignof(List))) List(records.get_allocator());
        left.swap(records);
    }

    // A copy of `text` that lives until release.
    std::string_view keep(std::string_view text);

    // Keeps the world file's bytes, which the world's texts are views into, until release.
    void keepFile(FileBytes&& bytes);

    // Releases everything at once; the arena can be used again afterwards. Its large blocks
    // are kept for the next world (keepWorldBlock).
    void release();

    ~WorldArena() { release(); }

    // True when the arena holds no memory and no file.
    bool holdsNothing() const {
        return smallBlocks_.empty() && largeBlocks_.empty() && files_.empty();
    }

  private:
    // The free part of one lane's newest block.
    struct Run {
        std::byte* next = nullptr;
        std::size_t left = 0;
        std::size_t blockSize = 0;  // of the lane's newest block, 0 before the first
    };

    // Starts a new block for `run` with room for at least `bytes` bytes.
    void startBlock(Run& run, std::size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> smallBlocks_;  // from the heap
    std::vector<LargePages> largeBlocks_;  // kept for the next world when released
    std::array<Run, kArenaLanes> runs_{};
    std::vector<FileBytes> files_;
};

// An allocator for the containers of world records: from `arena`'s `Lane` when it has one,
// where a deallocation gives nothing back (the arena releases all at once), else from the heap,
// as for records made by hand. Containers that trade records (splices) must share one arena.
template <class T, ArenaLane Lane = ArenaLane::RECORDS>
struct RecordAllocator {
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    template <class U>
    struct rebind {
        using other = RecordAllocator<U, Lane>;
    };

    RecordAllocator() = default;
    explicit RecordAllocator(WorldArena* arena) : arena(arena) {}
    template <class U, ArenaLane OtherLane>
    RecordAllocator(const RecordAllocator<U, OtherLane>& other) : arena(other.arena) {}  // NOLINT

    T* allocate(std::size_t n) {
        if (arena == nullptr) {
            return std::allocator<T>{}.allocate(n);
        }
        return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T), Lane));
    }
    void deallocate(T* record, std::size_t n) {
        if (arena == nullptr) {
            std::allocator<T>{}.deallocate(record, n);
        }
    }
    template <class U, ArenaLane OtherLane>
    bool operator==(const RecordAllocator<U, OtherLane>& other) const {
        return arena == other.arena;
    }

    WorldArena* arena = nullptr;
};

}  // namespace vrdol
