// The worlds the benchmark reads, and the timed loops that read them: the game's own load, its
// tag reader alone, expat, pugixml and a memchr scan, each over the same bytes in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vrdol::bench {

struct World {
    std::string path;
    std::string bytes;
    std::uint64_t elements = 0;  // start tags: "<" followed by a letter
};

// The readers timed on every world, in the order their benchmarks run.
inline constexpr std::array<std::string_view, 5> kReaders = {"ours", "reader", "expat", "pugixml",
                                                             "memchr"};

// The benchmark's name for `reader` on `world`.
std::string benchmarkName(std::string_view reader, const World& world);

// Reads the file at `path` whole into `world`; false when it cannot be read.
bool readWorld(const std::string& path, World& world);

// True when every reader accepts `world` and expat sees exactly its elements; else says why
// on standard error.
bool checkWorld(const World& world);

// Registers the benchmark of `reader` on `world`, which must outlive the run.
void registerBenchmark(std::string_view reader, const World& world);

}  // namespace vrdol::bench
