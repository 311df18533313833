// The tag reader: one pass over the bytes with pointers, each text handed out as a view where
// it stands. Every scan for the byte that ends a text also stops at a CR, so a text is looked
// at once; only a text that runs over a line end is scanned again and joined, into the
// reader's scratch.
#include "xml/tag_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "xml/byte_scan.h"

namespace vrdol {
namespace {

// The most characters kept of each text. A closing tag's name and an attribute's value keep
// one less, as their closing ">" or quote takes the last place before it is removed.
constexpr std::size_t kTextMax = 255;
constexpr std::size_t kTagNameMax = 255;
constexpr std::size_t kClosingNameMax = 254;
constexpr std::size_t kAttributeNameMax = 255;
constexpr std::size_t kValueMax = 254;

// What the scans give once the input is exhausted.
constexpr int kEndOfInput = -1;

// The classes of bytes the reader tells apart a byte at a time, one bit each.
enum ByteClass : std::uint8_t {
    SPACE = 1,       // passed between attributes: tab, LF, CR, space
    STARTS_TAG = 2,  // may follow "<" in a tag: ASCII letters, digits and "/"
};

constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (const unsigned char c : {'\t', '\n', '\r', ' '}) {
        classes[c] |= SPACE;
    }
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '/') {
            classes[static_cast<std::size_t>(c)] |= STARTS_TAG;
        }
    }
    return classes;
}();

bool isA(char c, ByteClass byteClass) {
    return (kByteClasses[static_cast<unsigned char>(c)] & byteClass) != 0;
}

// The reader's place as a pointer, and the input's bounds.
struct Cursor {
    const char* begin;
    const char* end;
};

Cursor cursorOf(const DataFile& file) {
    return {file.input.data(), file.input.data() + file.input.size()};
}

int endInput(DataFile& file) {
    file.moreInput = false;
    file.at = file.input.size();
    return kEndOfInput;
}

// Steps over the line ends at `at`: a CR, and a LF right after it.
const char* skipLineEnds(const char* at, const char* end) {
    while (at < end && *at == '\r') {
        ++at;
        if (at < end && *at == '\n') {
            ++at;
        }
    }
    return at;
}

// The next character of the stream (line ends removed), or kEndOfInput.
int nextByte(DataFile& file) {
    const Cursor input = cursorOf(file);
    const char* at = skipLineEnds(input.begin + file.at, input.end);
    if (at == input.end) {
        return endInput(file);
    }
    file.at = static_cast<std::size_t>(at + 1 - input.begin);
    return static_cast<unsigned char>(*at);
}

// The first `limit` bytes of [from, to), which hold no CR, as a view.
std::string_view viewOf(const char* from, const char* to, std::size_t limit) {
    return {from, std::min(static_cast<std::size_t>(to - from), limit)};
}

// The first `limit` characters of the stream's bytes in [from, to) with their line ends
// removed: a view when no CR falls among the first `limit` bytes, else joined into `scratch`.
std::string_view joined(const char* from, const char* to, std::size_t limit, std::string& scratch) {
    const char* reach = from + std::min(static_cast<std::size_t>(to - from), limit);
    if (findAny<'\r'>(from, reach) == reach) {
        return {from, static_cast<std::size_t>(reach - from)};
    }
    scratch.clear();
    for (const char* at = from; at < to && scratch.size() < limit; ++at) {
        if (*at == '\r') {
            if (at + 1 < to && at[1] == '\n') {
                ++at;
            }
        } else {
            scratch += *at;
        }
    }
    return scratch;
}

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

// Reads a closing tag's name, from the reader's place up to the ">" that ends it (consumed).
// False at the end of input.
bool readClosingName(DataFile& file, Tag& tag) {
    const Cursor input = cursorOf(file);
    const char* from = input.begin + file.at;
    const char* found = findAny<'>', '\r'>(from, input.end);
    if (found != input.end && *found == '>') {
        tag.name = viewOf(from, found, kClosingNameMax);
    } else {
        found = joinUpTo<'>'>(from, found, input.end, kClosingNameMax, file.scratch.name, tag.name);
        if (found == input.end) {
            endInput(file);
            return false;
        }
    }
    file.at = static_cast<std::size_t>(found + 1 - input.begin);
    return true;
}

#if defined(__SSE2__)

// Reads the attribute whose first character stands at `start`, when it stands whole in the 16
// bytes there with its opening quote right after "=" and no CR in it: the common shape,
// read from one load. Leaves `after` past its closing quote; false, reading nothing, when
// the attribute has another shape.
bool readShortAttribute(const char* start, TagAttribute& entry, const char*& after) {
    const __m128i bytes = load16(start);
    // The search for "=" starts after the first character, so a first "=" stays in the name.
    const unsigned equals = stopBits<'='>(bytes) & ~1u;
    const unsigned quotes = stopBits<'"'>(bytes);
    if (equals == 0) {
        return false;
    }
    const int name = std::countr_zero(equals);
    const unsigned closes = quotes >> (name + 2);
    if (((quotes >> (name + 1)) & 1u) == 0 || closes == 0) {
        return false;
    }
    const int close = name + 2 + std::countr_zero(closes);
    if ((stopBits<'\r'>(bytes) & ((2u << close) - 1)) != 0) {
        return false;
    }
    entry.name = {start, static_cast<std::size_t>(name)};
    entry.value = {start + name + 2, static_cast<std::size_t>(close - name - 2)};
    after = start + close + 1;
    return true;
}

#endif

// Reads the attribute whose first character stands at `start` by the format's every rule: the
// name up to "=", then, after whatever stands before the next quote, the value up to the
// quote after it. Returns the place after that quote, or null at the end of input.
const char* readAttribute(DataFile& file, AttributeList& list, const char* start) {
    const char* const end = cursorOf(file).end;
    const std::size_t n = list.count;
    const bool kept = n < kMaxAttributes;
    TagAttribute unused;
    std::string drop;
    TagAttribute& entry = kept ? list.entries[n] : unused;
    list.count += kept ? 1 : 0;
    list.ignored += kept ? 0 : 1;
    entry.offset = static_cast<std::size_t>(start - file.input.data());
    // The search for "=" starts after the first character, so a first "=" stays in the name.
    const char* equals = findAnyBytewise<'=', '\r'>(start + 1, end);
    if (equals != end && *equals == '=') {
        entry.name = viewOf(start, equals, kAttributeNameMax);
    } else {
        equals = joinUpTo<'='>(start, equals, end, kAttributeNameMax,
                               kept ? file.scratch.attributeNames[n] : drop, entry.name);
        if (equals == end) {
            return nullptr;
        }
    }
    const char* open = equals + 1;
    if (open == end || *open != '"') {
        open = findAny<'"'>(open, end);
        if (open == end) {
            return nullptr;
        }
    }
    const char* from = open + 1;
    const char* close = findAny<'"', '\r'>(from, end);
    if (close != end && *close == '"') {
        entry.value = viewOf(from, close, kValueMax);
    } else {
        close = joinUpTo<'"'>(from, close, end, kValueMax, kept ? file.scratch.values[n] : drop,
                              entry.value);
        if (close == end) {
            return nullptr;
        }
        const bool joinedValue = kept && entry.value.data() != from;
        list.joinedValues |= static_cast<std::uint16_t>(joinedValue ? 1u << n : 0u);
    }
    return close + 1;
}

// Reads the attributes after a tag name that ended at whitespace, up to the "/" or ">" that
// ends them, and returns that character, or kEndOfInput. Attributes after the tenth are read
// in full, so the tag still parses, and only counted.
int readAttributes(DataFile& file, AttributeList& list) {
    const Cursor input = cursorOf(file);
    const char* const end = input.end;
    const char* at = input.begin + file.at;
    for (;;) {
        // Whitespace and line ends between attributes are passed alike.
        while (at < end && isA(*at, SPACE)) {
            ++at;
        }
        if (at == end) {
            return endInput(file);
        }
        const char* start = at;
        if (*start == '/' || *start == '>') {
            file.at = static_cast<std::size_t>(start + 1 - input.begin);
            return static_cast<unsigned char>(*start);
        }
#if defined(__SSE2__)
        if (list.count < kMaxAttributes && end - start >= 16) {
            TagAttribute& entry = list.entries[list.count];
            if (readShortAttribute(start, entry, at)) {
                entry.offset = static_cast<std::size_t>(start - input.begin);
                ++list.count;
                continue;
            }
        }
#endif
        at = readAttribute(file, list, start);
        if (at == nullptr) {
            return endInput(file);
        }
    }
}

// Reads the rest of an opening or self-closing tag whose name ended at whitespace.
bool readTagEnd(DataFile& file, Tag& tag) {
    const int end = readAttributes(file, tag.attributes);
    if (end == kEndOfInput) {
        return false;
    }
    if (end == '>') {
        tag.kind = TagKind::OPEN;
        return true;
    }
    const int afterSlash = nextByte(file);
    if (afterSlash != '>') {
        file.malformed = afterSlash != kEndOfInput;
        return false;
    }
    tag.kind = TagKind::EMPTY;
    return true;
}

// The end of a tag name that runs over a line end, from the CR at `at`: the whitespace or ">"
// that ends it, or `end`.
const char* findNameEndOverLineEnds(const char* at, const char* end) {
    while (at < end && !(*at == ' ' || *at == '>' || *at == '\n' || *at == '\t')) {
        // A CR is a line end, and so is a LF right after it: the name runs on over them.
        if (*at == '\r' && at + 1 < end && at[1] == '\n') {
            ++at;
        }
        ++at;
    }
    return at;
}

// Reads an opening or self-closing tag's name, whose first character stands at the reader's
// place - 1, up to the whitespace or ">" that ends it (consumed); returns that, or kEndOfInput.
int readName(DataFile& file, Tag& tag) {
    const Cursor input = cursorOf(file);
    const char* start = input.begin + file.at - 1;
    const char* at = findAnyBytewise<' ', '>', '\n', '\t', '\r'>(start + 1, input.end);
    if (at != input.end && *at == '\r') {
        at = findNameEndOverLineEnds(at, input.end);
        if (at == input.end) {
            return endInput(file);
        }
        tag.name = joined(start, at, kTagNameMax, file.scratch.name);
    } else {
        if (at == input.end) {
            return endInput(file);
        }
        tag.name = viewOf(start, at, kTagNameMax);
    }
    file.at = static_cast<std::size_t>(at + 1 - input.begin);
    return static_cast<unsigned char>(*at);
}

// Reads the rest of a tag whose first character after "<" was `first`, a letter, digit or "/".
bool readTagFrom(DataFile& file, Tag& tag, int first) {
    if (first == '/') {
        if (!readClosingName(file, tag)) {
            return false;
        }
        tag.kind = TagKind::CLOSE;
        return true;
    }
    const int nameEnd = readName(file, tag);
    if (nameEnd == kEndOfInput) {
        return false;
    }
    if (nameEnd == '>') {
        tag.kind = TagKind::OPEN;
        return true;
    }
    return readTagEnd(file, tag);
}

// Finds the next "<" that starts a tag, passing over any other "<" with the character after
// it, and leaves the reader after the character that follows the "<"; returns that character,
// or kEndOfInput.
int findTagStart(DataFile& file, Tag& tag) {
    const Cursor input = cursorOf(file);
    const char* at = input.begin + file.at;
    for (;;) {
        const char* open = findAny<'<'>(at, input.end);
        if (open == input.end) {
            return endInput(file);
        }
        tag.textFrom = static_cast<std::size_t>(at - input.begin);
        tag.textTo = static_cast<std::size_t>(open - input.begin);
        tag.offset = tag.textTo;
        at = skipLineEnds(open + 1, input.end);
        if (at == input.end) {
            return endInput(file);
        }
        const char first = *at++;
        if (isA(first, STARTS_TAG)) {
            file.at = static_cast<std::size_t>(at - input.begin);
            return static_cast<unsigned char>(first);
        }
    }
}

}  // namespace

bool readTag(DataFile& file, Tag& tag) {
    file.malformed = false;
    file.cutTag.reset();
    tag.name = {};
    tag.attributes.count = 0;
    tag.attributes.ignored = 0;
    tag.attributes.joinedValues = 0;
    const int first = findTagStart(file, tag);
    if (first == kEndOfInput) {
        return false;
    }
    if (readTagFrom(file, tag, first)) {
        return true;
    }
    if (!file.malformed) {
        file.cutTag = tag.offset;
    }
    return false;
}

std::string_view tagText(DataFile& file, const Tag& tag) {
    const char* bytes = file.input.data();
    return joined(bytes + tag.textFrom, bytes + tag.textTo, kTextMax, file.scratch.text);
}

}  // namespace vrdol
