// vrdol_worldgen --rooms N [--seed S] [--out FILE]
// Writes a generated world file (to standard output without --out) and its counts to stderr.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string_view>

#include "world_generator.h"

namespace {

// Accepts only text that is a decimal number from end to end: "12x" stops early at the x and
// fails, as do empty text, a sign, a leading space and a value too large for 64 bits.
bool parseNumber(std::string_view text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Returns 2 for a bad command line, which main passes on; failures to open or write give 1.
int usage() {
    std::cerr << "usage: vrdol_worldgen --rooms N [--seed S] [--out FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vrdol::worldgen::WorldShape shape;
    std::string_view outPath;
    bool haveRooms = false;
    // Reads flags and values in pairs. If a flag is repeated, the last one wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string_view value = argv[i + 1];
        std::uint64_t number = 0;
        // The range is tested before the cast to 32 bits, which would otherwise turn 4294967297
        // into 1. A rejected number matches no later branch and ends in usage.
        if (flag == "--rooms" && parseNumber(value, number) && number >= 1 &&
            number <= UINT32_MAX) {
            shape.rooms = static_cast<std::uint32_t>(number);
            haveRooms = true;
        } else if (flag == "--seed" && parseNumber(value, number)) {
            shape.seed = number;
        } else if (flag == "--out") {
            outPath = value;
        } else {
            return usage();
        }
    }
    // An even argc means one argument was left without a partner, which the loop above skips:
    // "--rooms 5 --seed" gives argc 4.
    if (!haveRooms || argc % 2 == 0) {
        return usage();
    }
    std::ofstream file;
    if (!outPath.empty()) {
        // Binary mode keeps "\n" as one byte on Windows, so the file's size agrees with
        // stats.bytes.
        file.open(std::string(outPath), std::ios::binary);
        if (!file) {
            std::cerr << "vrdol_worldgen: cannot write " << outPath << "\n";
            return 1;
        }
    }
    std::ostream& out = outPath.empty() ? std::cout : file;
    const vrdol::worldgen::WorldStats stats = vrdol::worldgen::generateWorld(shape, out);
    // Pushes out buffered data first, so that a late error, such as a full disk, is seen by the
    // check below.
    out.flush();
    if (!out) {
        std::cerr << "vrdol_worldgen: write failed\n";
        return 1;
    }
    std::cerr << "rooms=" << stats.rooms << " creatures=" << stats.creatures
              << " items=" << stats.items << " descriptions=" << stats.descriptions
              << " doors=" << stats.doors << " elements=" << stats.elements
              << " bytes=" << stats.bytes << "\n";
    return 0;
}
