// Asking the memory ahead for what a loop over records far beyond the cache will read.
#pragma once

namespace vrdol {

// Asks the memory for the cache line at `address`, which need not be valid to read: a hint
// that never faults and changes nothing.
inline void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

}  // namespace vrdol
