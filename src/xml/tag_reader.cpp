// The tag reader: one pass over the bytes with an index, each text handed out as a view where
// it stands. Only a text that runs over a line end is joined, into the reader's scratch.
#include "xml/tag_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vrdol {
namespace {

// The most characters kept of each text. A closing tag's name and an attribute's value keep
// one less, as their closing ">" or quote takes the last place before it is removed.
constexpr std::size_t kTextMax = 255;
constexpr std::size_t kTagNameMax = 255;
constexpr std::size_t kClosingNameMax = 254;
constexpr std::size_t kAttributeNameMax = 255;
constexpr std::size_t kValueMax = 254;

// What nextByte and the scans give once the input is exhausted.
constexpr int kEndOfInput = -1;

bool isWhitespace(int c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// True for the characters that may follow "<" in a tag: ASCII letters, digits and "/".
bool startsTag(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
}

// The bytes that end a tag name: whitespace and ">".
bool endsName(char c) {
    return c == ' ' || c == '>' || c == '\n' || c == '\t';
}

int endInput(DataFile& file) {
    file.moreInput = false;
    file.at = file.input.size();
    return kEndOfInput;
}

// Steps over the line ends at the reader's place: a CR, and a LF right after it.
void skipLineEnds(DataFile& file) {
    const std::string_view input = file.input;
    while (file.at < input.size() && input[file.at] == '\r') {
        ++file.at;
        if (file.at < input.size() && input[file.at] == '\n') {
            ++file.at;
        }
    }
}

// The next character of the stream (line ends removed), or kEndOfInput.
int nextByte(DataFile& file) {
    skipLineEnds(file);
    if (file.at == file.input.size()) {
        return endInput(file);
    }
    return static_cast<unsigned char>(file.input[file.at++]);
}

// Most texts are a few bytes long, where a loop of our own beats the call of a library scan;
// longer ones are left to memchr, which takes many bytes at a time.
constexpr std::size_t kShortScan = 16;

// True when a CR stands among the `size` bytes at `at`.
bool holdsCr(const char* at, std::size_t size) {
    if (size <= kShortScan) {
        for (std::size_t i = 0; i < size; ++i) {
            if (at[i] == '\r') {
                return true;
            }
        }
        return false;
    }
    return std::memchr(at, '\r', size) != nullptr;
}

// The first `limit` characters of the stream's bytes in [from, to) with their line ends
// removed: a view when no CR falls among them, else joined into `scratch`.
std::string_view joined(std::string_view input, std::size_t from, std::size_t to, std::size_t limit,
                        std::string& scratch) {
    const std::size_t reach = std::min(to, from + limit);
    const char* bytes = input.data();
    if (!holdsCr(bytes + from, reach - from)) {
        return input.substr(from, reach - from);
    }
    scratch.clear();
    for (std::size_t i = from; i < to && scratch.size() < limit; ++i) {
        if (bytes[i] == '\r') {
            if (i + 1 < to && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            scratch += bytes[i];
        }
    }
    return scratch;
}

// The index of the first `c` at or after `from`, or the input's size.
std::size_t find(std::string_view input, std::size_t from, char c) {
    const std::size_t shortEnd = std::min(input.size(), from + kShortScan);
    for (std::size_t i = from; i < shortEnd; ++i) {
        if (input[i] == c) {
            return i;
        }
    }
    if (shortEnd == input.size()) {
        return input.size();
    }
    const void* found = std::memchr(input.data() + shortEnd, c, input.size() - shortEnd);
    return found == nullptr
               ? input.size()
               : static_cast<std::size_t>(static_cast<const char*>(found) - input.data());
}

// Reads from the reader's place up to the next `stop`, which is consumed: `out` gets the
// first `limit` characters before it. False at the end of input.
bool readUpTo(DataFile& file, char stop, std::string_view& out, std::size_t limit,
              std::string& scratch) {
    const std::size_t from = file.at;
    const std::size_t found = find(file.input, from, stop);
    if (found == file.input.size()) {
        endInput(file);
        return false;
    }
    out = joined(file.input, from, found, limit, scratch);
    file.at = found + 1;
    return true;
}

// Reads the rest of one attribute whose first character stands at the reader's place - 1: the
// name up to "=", then, after whatever stands before the next quote, the value up to the quote
// after it.
bool readAttribute(DataFile& file, TagAttribute& entry, std::string& nameScratch,
                   std::string& valueScratch) {
    const std::size_t start = file.at - 1;
    // The search for "=" starts after the first character, so a first "=" stays in the name.
    const std::size_t equals = find(file.input, file.at, '=');
    if (equals == file.input.size()) {
        endInput(file);
        return false;
    }
    entry.name = joined(file.input, start, equals, kAttributeNameMax, nameScratch);
    entry.offset = start;
    const std::size_t open = find(file.input, equals + 1, '"');
    if (open == file.input.size()) {
        endInput(file);
        return false;
    }
    file.at = open + 1;
    return readUpTo(file, '"', entry.value, kValueMax, valueScratch);
}

// Reads the attributes after a tag name that ended at whitespace, up to the "/" or ">" that
// ends them, and returns that character, or kEndOfInput. Attributes after the tenth are read
// in full, so the tag still parses, and only counted.
int readAttributes(DataFile& file, AttributeList& list) {
    const std::string_view input = file.input;
    for (;;) {
        // Whitespace and line ends between attributes are passed alike.
        while (file.at < input.size() && isWhitespace(input[file.at])) {
            ++file.at;
        }
        if (file.at == input.size()) {
            return endInput(file);
        }
        const char c = input[file.at++];
        if (c == '/' || c == '>') {
            return c;
        }
        bool complete = false;
        if (list.count < kMaxAttributes) {
            const std::size_t n = list.count++;
            complete = readAttribute(file, list.entries[n], file.scratch.attributeNames[n],
                                     file.scratch.values[n]);
        } else {
            ++list.ignored;
            TagAttribute unused;
            std::string drop;
            complete = readAttribute(file, unused, drop, drop);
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

// Reads an opening or self-closing tag's name, whose first character stands at the reader's
// place - 1, up to the whitespace or ">" that ends it (consumed); returns that, or kEndOfInput.
int readName(DataFile& file, Tag& tag) {
    const std::string_view input = file.input;
    const std::size_t start = file.at - 1;
    std::size_t at = file.at;
    while (at < input.size() && !endsName(input[at])) {
        // A CR is a line end, and so is a LF right after it: the name runs on over them.
        if (input[at] == '\r' && at + 1 < input.size() && input[at + 1] == '\n') {
            ++at;
        }
        ++at;
    }
    if (at == input.size()) {
        return endInput(file);
    }
    tag.name = joined(input, start, at, kTagNameMax, file.scratch.name);
    file.at = at + 1;
    return static_cast<unsigned char>(input[at]);
}

// Reads the rest of a tag whose first character after "<" was `first`, a letter, digit or "/".
bool readTagFrom(DataFile& file, Tag& tag, int first) {
    if (first == '/') {
        if (!readUpTo(file, '>', tag.name, kClosingNameMax, file.scratch.name)) {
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

}  // namespace

bool readTag(DataFile& file, Tag& tag) {
    file.malformed = false;
    file.cutTag.reset();
    tag.name = {};
    tag.attributes.count = 0;
    tag.attributes.ignored = 0;
    int first = kEndOfInput;
    do {  // a "<" that starts no tag is passed over, with the character after it
        const std::size_t textStart = file.at;
        const std::size_t open = find(file.input, textStart, '<');
        if (open == file.input.size()) {
            endInput(file);
            return false;
        }
        tag.textFrom = textStart;
        tag.textTo = open;
        tag.offset = open;
        file.at = open + 1;
        first = nextByte(file);
        if (first == kEndOfInput) {
            return false;
        }
    } while (!startsTag(first));
    if (readTagFrom(file, tag, first)) {
        return true;
    }
    if (!file.malformed) {
        file.cutTag = tag.offset;
    }
    return false;
}

std::string_view tagText(DataFile& file, const Tag& tag) {
    return joined(file.input, tag.textFrom, tag.textTo, kTextMax, file.scratch.text);
}

}  // namespace vrdol
