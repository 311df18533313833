// The large blocks of released worlds, kept for the next world the same process loads. The
// game loads again only after a refused world, but a program that loads world after world
// (the benchmark's rounds, the tests) then finds its memory mapped and its pages present, as a
// warm heap gives a parser that allocates from it, instead of faulting in and zeroing every
// page of a huge world again. Safe to use from several threads.
#pragma once

#include <cstddef>

#include "platform/page_advice.h"

namespace vrdol {

// The most bytes of blocks kept at once: the large blocks of a world from a file of about
// 150 MB. A world's records take less than its file, so a player keeps at most what the
// world already held until the next world takes it or the program ends.
inline constexpr std::size_t kKeptWorldBytes = 128 * 1024 * 1024;

// A block of at least `bytes` bytes (a multiple of kLargePage): the smallest kept block that
// holds them, else a new one of exactly `bytes`. Its contents are unspecified.
LargePages takeWorldBlock(std::size_t bytes);

// Keeps `block` for a later takeWorldBlock while the kept blocks stay within kKeptWorldBytes;
// else gives it back to the system at once.
void keepWorldBlock(LargePages block);

// How many bytes of blocks are kept now.
std::size_t keptWorldBytes();

// Gives every kept block back to the system now (the program's end does it too).
void dropKeptWorldBlocks();

}  // namespace vrdol
