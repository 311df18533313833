// Hints to the system about how the program will use a range of its memory.
#pragma once

#include <cstddef>

namespace vrdol {

// The size and alignment of the pages adviseLargePages asks for: a block meant for them should
// start at a multiple of it and span whole multiples of it.
inline constexpr std::size_t kLargePage = 2 * 1024 * 1024;

// Tells the system that `bytes` bytes from `block` will be written through from start to end,
// so that it may back them with large pages: a page fault then maps 2 MiB at once instead of
// 4 KiB. A hint only: where the system has no such pages, it does nothing.
void adviseLargePages(void* block, std::size_t bytes);

}  // namespace vrdol
