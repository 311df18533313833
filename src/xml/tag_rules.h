// The parts of a tag read a byte at a time by the format's every rule, and the texts joined
// over line ends: the tag reader takes these ways for whatever its scans of many bytes a step
// do not take. The limits, the classes of bytes and the small steps here are shared by both.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "xml/byte_scan.h"
#include "xml/tag_reader.h"

namespace vrdol::tag_rules {

// The most characters kept of each text. A closing tag's name and an attribute's value keep
// one less, as their closing ">" or quote takes the last place before it is removed.
inline constexpr std::size_t kTextMax = 255;
inline constexpr std::size_t kTagNameMax = 255;
inline constexpr std::size_t kClosingNameMax = 254;
inline constexpr std::size_t kAttributeNameMax = 255;
inline constexpr std::size_t kValueMax = 254;

// The classes of bytes the reader tells apart a byte at a time, one bit each.
enum ByteClass : std::uint8_t {
    SPACE = 1,         // passed between attributes: tab, LF, CR, space
    STARTS_TAG = 2,    // may follow "<" in a tag: ASCII letters, digits and "/"
    ENDS_NAME = 4,     // ends an opening tag's name: tab, LF, space, ">"; or a CR, where it may
    NO_ATTRIBUTE = 8,  // cannot start an attribute: tab, LF, CR, space, "/", ">"
};

inline constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (const unsigned char c : {'\t', '\n', '\r', ' '}) {
        classes[c] |= SPACE | ENDS_NAME | NO_ATTRIBUTE;
    }
    classes['>'] |= ENDS_NAME | NO_ATTRIBUTE;
    classes['/'] |= NO_ATTRIBUTE;
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '/') {
            classes[static_cast<std::size_t>(c)] |= STARTS_TAG;
        }
    }
    return classes;
}();

// Whether `c` is of `byteClass`.
inline bool isA(char c, ByteClass byteClass) {
    return (kByteClasses[static_cast<unsigned char>(c)] & byteClass) != 0;
}

// The input one tag is read from: its first byte and the end. Every step of a tag takes the
// place it starts at and gives the place after what it read, or null at the end of input.
struct Input {
    const char* begin;
    const char* end;

    std::size_t offsetOf(const char* at) const { return static_cast<std::size_t>(at - begin); }
};

// Steps over the line ends at `at`: a CR, and a LF right after it.
inline const char* skipLineEnds(const char* at, const char* end) {
    while (at < end && *at == '\r') {
        ++at;
        if (at < end && *at == '\n') {
            ++at;
        }
    }
    return at;
}

// The first `limit` bytes of [from, to), which hold no CR, as a view.
inline std::string_view viewOf(const char* from, const char* to, std::size_t limit) {
    return {from, std::min(static_cast<std::size_t>(to - from), limit)};
}

// The first `limit` characters of the input's bytes in [from, to) with their line ends
// removed: a view when no CR falls among the first `limit` bytes, else joined into `scratch`.
std::string_view joined(const char* from, const char* to, std::size_t limit, std::string& scratch);

// The end of the text from `from` up to the next `Stop`, once the scan for it stopped at `cr`,
// a CR or the end of input: that `Stop`, with `out` the first `limit` characters joined, or
// `end` at the end of input.
template <char Stop>
const char* joinUpTo(const char* from, const char* cr, const char* end, std::size_t limit,
                     std::string& scratch, std::string_view& out) {
    const char* found = findAny<Stop>(cr, end);
    if (found != end) {
        out = joined(from, found, limit, scratch);
    }
    return found;
}

// Reads a closing tag's name from `at` up to the ">" that ends it, and returns the place
// after that ">".
const char* readClosingName(Input input, const char* at, Tag& tag, std::string& scratch);

// Reads an opening or self-closing tag's name, whose first character stands at `start`, and
// returns the place of the whitespace or ">" that ends it.
const char* readName(Input input, const char* start, Tag& tag, std::string& scratch);

}  // namespace vrdol::tag_rules
