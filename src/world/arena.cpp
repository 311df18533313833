#include "world/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "world/kept_blocks.h"

namespace vrdol {

namespace {

// Blocks start small, so a hand-written world stays small, and double up to a limit, so a
// huge one takes few of them. From kLargePage on they are whole large pages, which a huge
// world faults in 512 times less often than small ones.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 32 * 1024 * 1024;

}  // namespace

void WorldArena::startBlock(Run& run, std::size_t bytes) {
    run.blockSize = std::clamp(run.blockSize * 2, kFirstBlock, kLargestBlock);
    const std::size_t size = std::max(run.blockSize, bytes + alignof(std::max_align_t));
    // Not zeroed: every byte is written before it is read.
    if (size >= kLargePage) {
        // A kept block may be larger than asked for: the lane fills all of it.
        largeBlocks_.push_back(takeWorldBlock(wholeLargePages(size)));
        run.next = largeBlocks_.back().get();
        run.left = largeBlocks_.back().get_deleter().bytes;
    } else {
        smallBlocks_.emplace_back(new std::byte[size]);
        run.next = smallBlocks_.back().get();
        run.left = size;
    }
}

std::string_view WorldArena::keep(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    char* copy = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

void WorldArena::keepFile(FileBytes&& bytes) {
    files_.push_back(std::move(bytes));
}

void WorldArena::release() {
    for (LargePages& block : largeBlocks_) {
        keepWorldBlock(std::move(block));
    }
    largeBlocks_.clear();
    smallBlocks_.clear();
    files_.clear();
    runs_ = {};
}

}  // namespace vrdol
