// The kept blocks: one process-wide store of fixed room under a lock, taken from by best fit.
#include "world/kept_blocks.h"

#include <array>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define VRDOL_POISON_KEPT_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRDOL_POISON_KEPT_BLOCKS 1
#endif
#endif

#if defined(VRDOL_POISON_KEPT_BLOCKS)
#include <sanitizer/asan_interface.h>
#endif

namespace vrdol {

namespace {

// Blocks are whole large pages, so this many places hold kKeptWorldBytes: keeping a block
// never allocates, and an arena can give its blocks back from its destructor.
constexpr std::size_t kKeptPlaces = kKeptWorldBytes / kLargePage;

std::size_t sizeOf(const LargePages& block) {
    return block.get_deleter().bytes;
}

// Under AddressSanitizer a block is poisoned while it is kept (`kept`) and usable again once
// it leaves the store, so a record read after its world was released is still caught, as it
// would be once the block were unmapped.
void markKept(const LargePages& block, bool kept) {
#if defined(VRDOL_POISON_KEPT_BLOCKS)
    if (kept) {
        ASAN_POISON_MEMORY_REGION(block.get(), sizeOf(block));
    } else {
        ASAN_UNPOISON_MEMORY_REGION(block.get(), sizeOf(block));
    }
#else
    (void)block;
    (void)kept;
#endif
}

struct Store {
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    // Hands out the kept block at `place`, moving the last one into its place.
    LargePages remove(std::size_t place) {
        LargePages block = std::move(blocks[place]);
        blocks[place] = std::move(blocks[count - 1]);
        --count;
        bytes -= sizeOf(block);
        markKept(block, false);
        return block;
    }

    std::mutex lock;
    std::array<LargePages, kKeptPlaces> blocks;  // the first `count`, in no particular order
    std::size_t count = 0;
    std::size_t bytes = 0;
};

// Set once the store is destroyed at the program's end: an arena released after that (one of
// static storage, destroyed later) gives its blocks straight back. A plain flag, constant
// initialised, so it outlives every object that may ask.
bool storeClosed = false;

Store::~Store() {
    while (count > 0) {
        remove(count - 1);
    }
    storeClosed = true;
}

Store& store() {
    static Store kept;
    return kept;
}

// The place of the smallest kept block of at least `bytes` bytes, or kept.count.
std::size_t bestFit(const Store& kept, std::size_t bytes) {
    std::size_t best = kept.count;
    for (std::size_t place = 0; place < kept.count; ++place) {
        const std::size_t size = sizeOf(kept.blocks[place]);
        if (size >= bytes && (best == kept.count || size < sizeOf(kept.blocks[best]))) {
            best = place;
        }
    }
    return best;
}

}  // namespace

LargePages takeWorldBlock(std::size_t bytes) {
    if (!storeClosed) {
        Store& kept = store();
        const std::lock_guard<std::mutex> hold(kept.lock);
        const std::size_t best = bestFit(kept, bytes);
        if (best < kept.count) {
            return kept.remove(best);
        }
    }
    return LargePages(static_cast<std::byte*>(takeLargePages(bytes)), LargePagesRelease{bytes});
}

void keepWorldBlock(LargePages block) {
    if (!block || storeClosed) {
        return;  // a block not kept is given back as `block` ends
    }
    Store& kept = store();
    const std::lock_guard<std::mutex> hold(kept.lock);
    if (kept.count < kKeptPlaces && kept.bytes + sizeOf(block) <= kKeptWorldBytes) {
        markKept(block, true);
        kept.bytes += sizeOf(block);
        kept.blocks[kept.count++] = std::move(block);
    }
}

std::size_t keptWorldBytes() {
    if (storeClosed) {
        return 0;
    }
    Store& kept = store();
    const std::lock_guard<std::mutex> hold(kept.lock);
    return kept.bytes;
}

void dropKeptWorldBlocks() {
    if (storeClosed) {
        return;
    }
    Store& kept = store();
    std::array<LargePages, kKeptPlaces> dropped;  // given back once the lock is released
    const std::lock_guard<std::mutex> hold(kept.lock);
    for (std::size_t place = 0; kept.count > 0; ++place) {
        dropped[place] = kept.remove(kept.count - 1);
    }
}

}  // namespace vrdol
