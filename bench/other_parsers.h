// The general XML parsers the game's reader is measured against, each run over bytes in memory.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrdol::bench {

// What expat's handlers saw; touching every attribute keeps the parse honest.
struct ExpatTally {
    std::uint64_t starts = 0;
    std::uint64_t ends = 0;
    std::uint64_t attributeBytes = 0;  // lengths of every attribute name and value
};

// A SAX parse of `bytes` with expat, start and end handlers counting into `tally`. False when
// expat reports an error.
bool expatParse(std::string_view bytes, ExpatTally& tally);

// A whole document parse of `bytes` with pugixml, default options; the document is released
// before returning. False when pugixml reports an error.
bool pugixmlParse(std::string_view bytes);

}  // namespace vrdol::bench
