#include "world/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/page_advice.h"

namespace vrdol {

namespace {

// Blocks start small, so a hand-written world stays small, and double up to a limit, so a
// huge one takes few of them. From kLargePage on they are whole large pages, which a huge
// world faults in 512 times less often than small ones.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 32 * 1024 * 1024;

}  // namespace

void WorldArena::BlockRelease::operator()(std::byte* block) const {
    if (largePages != 0) {
        giveLargePages(block, largePages);
    } else {
        ::operator delete(block);
    }
}

void WorldArena::startBlock(Run& run, std::size_t bytes) {
    run.blockSize = std::clamp(run.blockSize * 2, kFirstBlock, kLargestBlock);
    std::size_t size = std::max(run.blockSize, bytes + alignof(std::max_align_t));
    const bool large = size >= kLargePage;
    if (large) {
        size = wholeLargePages(size);
    }
    // Not zeroed: every byte is written before it is read.
    Block block(static_cast<std::byte*>(large ? takeLargePages(size) : ::operator new(size)),
                BlockRelease{large ? size : 0});
    blocks_.push_back(std::move(block));
    run.next = blocks_.back().get();
    run.left = size;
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
    blocks_.clear();
    files_.clear();
    runs_ = {};
}

}  // namespace vrdol
