#include "xml/byte_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vrdol {
namespace {

using Scan = const char* (*)(const char*, const char*);

struct Implementation {
    const char* what;
    Scan scan;
};

// Every way of scanning for a quote or a CR; each must give the same answer.
std::vector<Implementation> implementations() {
    std::vector<Implementation> all = {
        {"bytewise", &findAnyBytewise<'"', '\r'>},
        {"word", &findAnyPortable<'"', '\r'>},
        {"default", &findAny<'"', '\r'>},
    };
#if defined(__SSE2__)
    all.push_back({"sse2", &findAnySse2<'"', '\r'>});
#endif
    return all;
}

// Bytes that are no stop, with the neighbours of the stops and the bytes that trip a careless
// word scan (0x00, 0x01, 0x80, 0xFF) among them.
char filler(std::uint32_t& seed) {
    static const char kBytes[] = {'\x00',  '\x01', '\x80', '\xff', '!',  '#', '\x0c', '\x0e',
                                  '"' ^ 1, '\x8d', 'x',    ' ',    '\n', '<', '=',    '>'};
    seed = seed * 1103515245u + 12345u;
    return kBytes[(seed >> 16) % sizeof kBytes];
}

TEST(ByteScan, FindsTheFirstStopAtEveryPlaceAroundEachStep) {
    std::uint32_t seed = 17;
    // Runs up to a few steps of 16 long, each in a buffer of exactly its size, so that a read
    // past its end is caught by the sanitizers; the stop, or two of them, at every place.
    for (std::size_t size = 0; size <= 70; ++size) {
        for (std::size_t first = 0; first <= size; ++first) {
            for (const char stop : {'"', '\r'}) {
                const std::unique_ptr<char[]> bytes(new char[size + 1]);
                for (std::size_t i = 0; i < size; ++i) {
                    bytes[i] = filler(seed);
                }
                if (first < size) {
                    bytes[first] = stop;
                    if (first + 5 < size) {
                        bytes[first + 5] = stop == '"' ? '\r' : '"';
                    }
                }
                const char* begin = bytes.get();
                for (const Implementation& scan : implementations()) {
                    EXPECT_EQ(scan.scan(begin, begin + size) - begin,
                              static_cast<std::ptrdiff_t>(first))
                        << scan.what << " size " << size << " stop at " << first;
                    // Starting anywhere before the stop finds it too.
                    const std::size_t from = first / 2;
                    EXPECT_EQ(scan.scan(begin + from, begin + size) - begin,
                              static_cast<std::ptrdiff_t>(first))
                        << scan.what << " size " << size << " from " << from;
                }
            }
        }
    }
}

TEST(ByteScan, StopsAtEachOfItsStops) {
    for (const char stop : {' ', '>', '\n', '\t', '\r'}) {
        std::string run(30, 'x');
        run[22] = stop;
        const char* begin = run.data();
        const char* end = begin + run.size();
        // In parentheses: the scans' commas would split the macro's arguments.
        EXPECT_EQ((findAny<' ', '>', '\n', '\t', '\r'>(begin, end) - begin), 22) << int{stop};
        EXPECT_EQ((findAnyPortable<' ', '>', '\n', '\t', '\r'>(begin, end) - begin), 22);
        EXPECT_EQ((findAnyBytewise<' ', '>', '\n', '\t', '\r'>(begin, end) - begin), 22);
        EXPECT_EQ(findAny<'<'>(begin, end), end) << int{stop};
    }
}

TEST(ByteScan, LooksAheadForTheFirstStopWithinItsReach) {
    std::uint32_t seed = 5;
    const std::size_t reach = kAheadReach;
    // The run is exactly the reach, or a byte longer, or a byte shorter, and then too short to
    // look at; a second stop after the first must not hide it.
    for (const std::size_t size : {reach - 1, reach, reach + 1}) {
        for (std::size_t first = 0; first <= reach; ++first) {
            const std::unique_ptr<char[]> bytes(new char[size]);
            for (std::size_t i = 0; i < size; ++i) {
                bytes[i] = filler(seed);
            }
            if (first < size) {
                bytes[first] = '"';
            }
            if (first + 9 < size) {
                bytes[first + 9] = '"';
            }
            const char* begin = bytes.get();
            const char* found = findAhead<'"'>(begin, begin + size);
            const bool seen = size >= reach && first < reach;
            EXPECT_EQ(found, seen ? begin + first : nullptr) << "size " << size << " at " << first;
        }
    }
}

}  // namespace
}  // namespace vrdol
