#include "platform/page_advice.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vrdol {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

void* takeLargePages(std::size_t bytes) {
    // A mapping a large page longer than asked for holds an aligned block; the rest on either
    // side is given back at once.
    const std::size_t mapped = bytes + kLargePage;
    void* const start =
        mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto at = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t aligned = (at + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > at) {
        munmap(start, aligned - at);
    }
    if (at + mapped > aligned + bytes) {
        munmap(reinterpret_cast<void*>(aligned + bytes), at + mapped - aligned - bytes);
    }
    void* const block = reinterpret_cast<void*>(aligned);
    // Transparent huge pages are often enabled for advised ranges only; a refusal (a kernel
    // without them) leaves the range as it was, which is fine.
    (void)madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void giveLargePages(void* block, std::size_t bytes) {
    munmap(block, bytes);
}

#else

void* takeLargePages(std::size_t bytes) {
    return ::operator new (bytes, std::align_val_t{kLargePage});
}

void giveLargePages(void* block, std::size_t bytes) {
    ::operator delete (block, bytes, std::align_val_t{kLargePage});
}

#endif

}  // namespace vrdol
