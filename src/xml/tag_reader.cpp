// The tag reader: one pass over the bytes with pointers, each text handed out as a view where
// it stands. Every scan for the byte that ends a text also stops at a CR, so a text is looked
// at once; only a text that runs over a line end is scanned again and joined, into the
// reader's scratch.
#include "xml/tag_reader.h"

#include <algorithm>
#include <array>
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

// Reads from `from` up to the next `Stop`, which is consumed: `out` gets the first `limit`
// characters before it. False at the end of input. `joinedOut` tells whether `out` went
// into `scratch`.
template <char Stop>
bool readUpTo(DataFile& file, const char* from, std::string_view& out, std::size_t limit,
              std::string& scratch, bool& joinedOut) {
    const Cursor input = cursorOf(file);
    const char* found = findAny<Stop, '\r'>(from, input.end);
    if (found != input.end && *found == Stop) {
        out = viewOf(from, found, limit);
        joinedOut = false;
    } else {
        found = findAny<Stop>(found, input.end);  // a CR came first: the slow way
        if (found == input.end) {
            endInput(file);
            return false;
        }
        out = joined(from, found, limit, scratch);
        joinedOut = out.data() != from;
    }
    file.at = static_cast<std::size_t>(found + 1 - input.begin);
    return true;
}

// The room an attribute is read into.
struct AttributeSlot {
    TagAttribute& entry;
    std::string& nameScratch;
    std::string& valueScratch;
};

// Reads the rest of one attribute whose first character stands at the reader's place - 1: the
// name up to "=", then, after whatever stands before the next quote, the value up to the quote
// after it. False at the end of input; `valueJoined` tells whether the value went into
// its scratch.
bool readAttribute(DataFile& file, const AttributeSlot& slot, bool& valueJoined) {
    const Cursor input = cursorOf(file);
    const char* start = input.begin + file.at - 1;
    // The search for "=" starts after the first character, so a first "=" stays in the name.
    const char* equals = findAnyBytewise<'=', '\r'>(start + 1, input.end);
    if (equals != input.end && *equals == '=') {
        slot.entry.name = viewOf(start, equals, kAttributeNameMax);
    } else {
        equals = findAny<'='>(equals, input.end);  // a CR came first: the slow way
        if (equals == input.end) {
            endInput(file);
            return false;
        }
        slot.entry.name = joined(start, equals, kAttributeNameMax, slot.nameScratch);
    }
    slot.entry.offset = static_cast<std::size_t>(start - input.begin);
    const char* open = equals + 1;
    if (open == input.end || *open != '"') {
        open = findAny<'"'>(open, input.end);
        if (open == input.end) {
            endInput(file);
            return false;
        }
    }
    return readUpTo<'"'>(file, open + 1, slot.entry.value, kValueMax, slot.valueScratch,
                         valueJoined);
}

// Reads the attributes after a tag name that ended at whitespace, up to the "/" or ">" that
// ends them, and returns that character, or kEndOfInput. Attributes after the tenth are read
// in full, so the tag still parses, and only counted.
int readAttributes(DataFile& file, AttributeList& list) {
    const Cursor input = cursorOf(file);
    for (;;) {
        // Whitespace and line ends between attributes are passed alike.
        const char* at = input.begin + file.at;
        while (at < input.end && isA(*at, SPACE)) {
            ++at;
        }
        if (at == input.end) {
            return endInput(file);
        }
        const char c = *at++;
        file.at = static_cast<std::size_t>(at - input.begin);
        if (c == '/' || c == '>') {
            return c;
        }
        bool complete = false;
        bool valueJoined = false;
        if (list.count < kMaxAttributes) {
            const std::size_t n = list.count++;
            complete = readAttribute(
                file, {list.entries[n], file.scratch.attributeNames[n], file.scratch.values[n]},
                valueJoined);
            list.joinedValues |= static_cast<std::uint16_t>(valueJoined ? 1u << n : 0u);
        } else {
            ++list.ignored;
            TagAttribute unused;
            std::string drop;
            complete = readAttribute(file, {unused, drop, drop}, valueJoined);
        }
        if (!complete) {
            return kEndOfInput;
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
        bool nameJoined = false;
        if (!readUpTo<'>'>(file, file.input.data() + file.at, tag.name, kClosingNameMax,
                           file.scratch.name, nameJoined)) {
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
