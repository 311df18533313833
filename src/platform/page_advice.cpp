#include "platform/page_advice.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vrdol {

void adviseLargePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Transparent huge pages are often enabled for advised ranges only; a refusal (a kernel
    // without them) leaves the range as it was, which is fine.
    (void)madvise(block, bytes, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace vrdol
