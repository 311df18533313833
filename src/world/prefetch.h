// Asking the memory ahead for what a loop over records far beyond the cache will read.
#pragma once

#include <cstddef>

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

// Asks the memory for every cache line of `*record`, a record of at most two lines that may
// straddle three. Plain calls of prefetch, without a loop: GCC 12 took such a helper with a
// loop for one without effect and dropped the calls to it.
template <class Record>
void prefetchWhole(const Record* record) {
    constexpr std::size_t kLine = 64;
    static_assert(sizeof(Record) <= 2 * kLine);
    const auto* at = reinterpret_cast<const char*>(record);
    prefetch(at);
    if constexpr (sizeof(Record) > kLine) {
        prefetch(at + kLine);
    }
    prefetch(at + sizeof(Record) - 1);
}

}  // namespace vrdol
