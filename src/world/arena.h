// The memory of one world: its records, the nodes of its lists and the texts that are not views
// into the world file, taken in large blocks in file order and released all at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "xml/char_source.h"

namespace vrdol {

class WorldArena {
  public:
    WorldArena() = default;
    WorldArena(const WorldArena&) = delete;
    WorldArena& operator=(const WorldArena&) = delete;

    // Room for `bytes` bytes aligned to `align` (a power of two, at most
    // alignof(std::max_align_t)), valid until release. Inline, so that a record's allocation
    // is a few instructions while the newest block has room.
    void* allocate(std::size_t bytes, std::size_t align) {
        const std::size_t pad = -reinterpret_cast<std::uintptr_t>(next_) & (align - 1);
        if (next_ == nullptr || pad + bytes > left_) {
            startBlock(bytes);
            return allocate(bytes, align);
        }
        std::byte* at = next_ + pad;
        next_ = at + bytes;
        left_ -= pad + bytes;
        return at;
    }

    // A copy of `text` that lives until release.
    std::string_view keep(std::string_view text);

    // Keeps the world file's bytes, which the world's texts are views into, until release.
    void keepFile(FileBytes&& bytes);

    // Releases everything at once; the arena can be used again afterwards.
    void release();

    // True when the arena holds no memory and no file.
    bool holdsNothing() const { return blocks_.empty() && files_.empty(); }

  private:
    // Gives a block back the way it was taken.
    struct BlockRelease {
        std::size_t largePages = 0;  // its size when it is of large pages, else 0
        void operator()(std::byte* block) const;
    };
    using Block = std::unique_ptr<std::byte[], BlockRelease>;

    // Starts a new block with room for at least `bytes` bytes.
    void startBlock(std::size_t bytes);

    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;  // the free part of the newest block
    std::size_t left_ = 0;
    std::size_t nextBlockSize_ = 0;
    std::vector<FileBytes> files_;
};

// An allocator for the containers of world records: from `arena` when it has one, where a
// deallocation gives nothing back (the arena releases all at once), else from the heap, as for
// records made by hand. Containers that trade records (splices) must share one arena.
template <class T>
struct RecordAllocator {
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    RecordAllocator() = default;
    explicit RecordAllocator(WorldArena* arena) : arena(arena) {}
    template <class U>
    RecordAllocator(const RecordAllocator<U>& other) : arena(other.arena) {}  // NOLINT

    T* allocate(std::size_t n) {
        if (arena == nullptr) {
            return std::allocator<T>{}.allocate(n);
        }
        return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* record, std::size_t n) {
        if (arena == nullptr) {
            std::allocator<T>{}.deallocate(record, n);
        }
    }
    template <class U>
    bool operator==(const RecordAllocator<U>& other) const {
        return arena == other.arena;
    }

    WorldArena* arena = nullptr;
};

}  // namespace vrdol
