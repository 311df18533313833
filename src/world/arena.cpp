#include "world/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vrdol {

namespace {

// Blocks start small, so a hand-written world stays small, and double up to a limit, so a
// huge one takes few of them.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 8 * 1024 * 1024;

}  // namespace

void* WorldArena::allocate(std::size_t bytes, std::size_t align) {
    const std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(next_) % align) % align;
    if (next_ == nullptr || pad + bytes > left_) {
        nextBlockSize_ = std::clamp(nextBlockSize_ * 2, kFirstBlock, kLargestBlock);
        const std::size_t size = std::max(nextBlockSize_, bytes + alignof(std::max_align_t));
#if defined(__cpp_lib_smart_ptr_for_overwrite)
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
#else
        blocks_.push_back(std::make_unique<std::byte[]>(size));  // zeroed: a little slower
#endif
        next_ = blocks_.back().get();
        left_ = size;
        return allocate(bytes, align);
    }
    std::byte* at = next_ + pad;
    next_ = at + bytes;
    left_ -= pad + bytes;
    return at;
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
    next_ = nullptr;
    left_ = 0;
    nextBlockSize_ = 0;
}

}  // namespace vrdol
