// Memory in large pages, for the big blocks of a huge world: a page fault then maps 2 MiB at
// once instead of 4 KiB.
#pragma once

#include <cstddef>
#include <memory>

namespace vrdol {

// The size and alignment of a large page.
inline constexpr std::size_t kLargePage = 2 * 1024 * 1024;

// `bytes` rounded up to whole large pages.
constexpr std::size_t wholeLargePages(std::size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

// A block of `bytes` bytes (a multiple of kLargePage), aligned to kLargePage and not zeroed,
// that the system may back with large pages; where it has none, ordinary memory. It is the
// block's own mapping, shared with no other allocation, so the advice stays with it. Give it
// back with giveLargePages.
void* takeLargePages(std::size_t bytes);

// Gives back a block that takeLargePages gave for `bytes` bytes.
void giveLargePages(void* block, std::size_t bytes);

// Gives a block of takeLargePages back when its owner drops it.
struct LargePagesRelease {
    std::size_t bytes = 0;  // the block's size, as it was taken
    void operator()(std::byte* block) const { giveLargePages(block, bytes); }
};

// A block of takeLargePages with its owner; its size is get_deleter().bytes.
using LargePages = std::unique_ptr<std::byte[], LargePagesRelease>;

}  // namespace vrdol
