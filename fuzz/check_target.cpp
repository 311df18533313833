// Fuzz target: arbitrary bytes as a world file, checked by vrdol-check's own functions and
// drawn as its map. Besides not crashing, every finding must stand at a line and column inside
// the file and say something in plain ASCII, and the map must be a whole DOT graph.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checker/load_check.h"
#include "checker/world_checks.h"
#include "checker/world_map.h"
#include "checks.h"
#include "xml/memory_stream.h"

namespace vrdol::fuzz {

namespace {

// The length of each line of `bytes` in bytes, as the checker counts lines: a line ends at LF,
// CR or CR LF. A file always has at least one line, maybe empty.
std::vector<std::size_t> lineLengths(std::string_view bytes) {
    std::vector<std::size_t> lengths(1, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            lengths.push_back(0);
        } else {
            ++lengths.back();
        }
    }
    return lengths;
}

void checkFinding(const Finding& finding, const std::vector<std::size_t>& lines) {
    const TextPosition at = finding.position;
    require(at.line >= 1 && at.line <= lines.size(), "a finding stands on no line of the file");
    // One past a line's last byte is where a tag cut off by the line's end would stand.
    require(at.column >= 1 && at.column <= lines[at.line - 1] + 1,
            "a finding stands beyond its line");
    require(finding.severity == SEVERITY_ERROR || finding.severity == SEVERITY_WARNING,
            "a finding of no severity");
    require(!finding.message.empty(), "a finding that says nothing");
    for (const char c : finding.message) {
        require(c >= 0x20 && c < 0x7F, "a finding's message is not plain printable ASCII");
    }
}

}  // namespace

}  // namespace vrdol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vrdol;
    using namespace vrdol::fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::size_t> lines = lineLengths(bytes);
    MemoryStream stream(bytes);
    CheckedWorld world;
    loadWorldStream(stream, world);
    for (const Finding& finding : checkWorld(world)) {
        checkFinding(finding, lines);
    }
    const std::string map = worldMap(world);
    require(map.starts_with("digraph vrdol {\n") && map.ends_with("}\n"), "the map is no graph");
    checkTranscript(map);
    return 0;
}
