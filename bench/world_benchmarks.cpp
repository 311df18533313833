/*
 * Reads and checks world files, then registers a timing loop for a given reader and world.
 * readWorld must come first, since the element count it stores goes into the benchmark's name and
 * is what checkWorld compares with expat's. Each loop repeats one reader over the same bytes in
 * memory and ends by reporting the bytes processed, so the readers' speeds can be compared.
 */
#include "world_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "other_parsers.h"
#include "our_load.h"
#include "platform/null_console.h"
#include "xml/tag_reader.h"

namespace vrdol::bench {

namespace {

// Counts each "<" followed by an ASCII letter, so <a><b/></a> gives 2: the end tag's slash does
// not match, nor would the "?" or "!" of a declaration or comment. Writing the bound as i + 1
// keeps empty input from wrapping around below zero.
std::uint64_t countElements(std::string_view bytes) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        const char next = bytes[i + 1];
        if (bytes[i] == '<' && ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z'))) {
            ++count;
        }
    }
    return count;
}

void countBytes(benchmark::State& state, const World* world) {
    // The iteration count is final only after the timing loop, so the loops call this last.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(world->bytes.size()));
}

void benchOurs(benchmark::State& state, const World* world) {
    NullConsole console;
    for (auto _ : state) {
        // Releasing the world is inside the timed round, as it is for the pugixml document.
        if (!loadAndRelease(console, world->bytes)) {
            state.SkipWithError("no starting room");
            break;
        }
    }
    countBytes(state, world);
}

// The tag reader alone, without the loader: where the game's load spends its time.
void benchReader(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        // A fresh DataFile each round starts the reading again from the first byte.
        DataFile file;
        openDataBytes(file, world->bytes);
        Tag tag;
        std::uint64_t tags = 0;
        while (readTag(file, tag)) {
            ++tags;
        }
        // Using the count keeps the compiler from discarding work whose result nobody reads.
        benchmark::DoNotOptimize(tags);
    }
    countBytes(state, world);
}

void benchExpat(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        ExpatTally tally;
        if (!expatParse(world->bytes, tally)) {
            state.SkipWithError("expat error");
            break;
        }
        benchmark::DoNotOptimize(tally.attributeBytes);
    }
    countBytes(state, world);
}

void benchPugixml(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        if (!pugixmlParse(world->bytes)) {
            state.SkipWithError("pugixml error");
            break;
        }
    }
    countBytes(state, world);
}

// The fastest any reader could look at every byte: memchr for each "<" of the file.
void benchMemchr(benchmark::State& state, const World* world) {
    for (auto _ : state) {
        const char* at = world->bytes.data();
        const char* end = at + world->bytes.size();
        std::uint64_t stops = 0;
        // The search resumes one past each hit. When the last byte is a "<", the remaining length
        // becomes 0, memchr finds nothing and the loop ends.
        while (const void* found = std::memchr(at, '<', static_cast<std::size_t>(end - at))) {
            ++stops;
            at = static_cast<const char*>(found) + 1;
        }
        benchmark::DoNotOptimize(stops);
    }
    countBytes(state, world);
}

using Loop = void (*)(benchmark::State&, const World*);

Loop loopOf(std::string_view reader) {
    if (reader == "ours") {
        return benchOurs;
    }
    if (reader == "reader") {
        return benchReader;
    }
    if (reader == "expat") {
        return benchExpat;
    }
    // Any name not matched above gets the memchr loop, so a new reader needs its own case here.
    return reader == "pugixml" ? benchPugixml : benchMemchr;
}

}  // namespace

std::string benchmarkName(std::string_view reader, const World& world) {
    // With 1000 elements the game's load is called "load/ours/elements:1000". The name must stay
    // free of spaces, because runAlone reads it back as a single word.
    return "load/" + std::string(reader) + "/elements:" + std::to_string(world.elements);
}

bool readWorld(const std::string& path, World& world) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    world.path = path;
    world.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    world.elements = countElements(world.bytes);
    return true;
}

bool checkWorld(const World& world) {
    NullConsole console;
    if (!loadAndRelease(console, world.bytes)) {
        std::cerr << world.path << ": the game's loader gave the hero no starting room\n";
        return false;
    }
    ExpatTally tally;
    // Equal counts show that the quick scan in readWorld agrees with a real parser, which a "<b"
    // inside a comment would upset.
    if (!expatParse(world.bytes, tally) || tally.starts != world.elements) {
        std::cerr << world.path << ": expat rejects it or sees " << tally.starts
                  << " elements, not " << world.elements << "\n";
        return false;
    }
    if (!pugixmlParse(world.bytes)) {
        std::cerr << world.path << ": pugixml rejects it\n";
        return false;
    }
    return true;
}

// Only the address of the world is kept, so it must stay alive and in place until the benchmarks
// have run.
void registerBenchmark(std::string_view reader, const World& world) {
    benchmark::RegisterBenchmark(benchmarkName(reader, world).c_str(), loopOf(reader), &world)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace vrdol::bench
