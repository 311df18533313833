// The tag reader: one tag with its attributes per call, taken from the character source.
#include "xml/tag_reader.h"

#include "xml/char_source.h"

namespace vrdol {
namespace {

// The most characters kept of each text. A closing tag's name and an attribute's value keep
// one less, as their closing ">" or quote takes the last place before it is removed.
constexpr std::size_t kTextMax = 255;
constexpr std::size_t kTagNameMax = 255;
constexpr std::size_t kClosingNameMax = 254;
constexpr std::size_t kAttributeNameMax = 255;
constexpr std::size_t kValueMax = 254;

bool isWhitespace(int c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// True for the characters that may follow "<" in a tag: ASCII letters, digits and "/".
bool startsTag(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
}

// Reads the rest of one attribute whose first character `name` already holds: the name up to
// "=", then, after whatever stands before the next quote, the value up to the quote after it.
bool readAttribute(DataFile& file, std::string& name, std::string& value, std::size_t nameMax,
                   std::size_t valueMax) {
    value.clear();
    std::string dropped;
    return readUntil(file, STOP_EQUALS, name, nameMax) != kEndOfInput &&
           readUntil(file, STOP_QUOTE, dropped, 0) != kEndOfInput &&
           readUntil(file, STOP_QUOTE, value, valueMax) != kEndOfInput;
}

// Reads the attributes after a tag name that ended at whitespace, up to the "/" or ">" that
// ends them, and returns that character, or kEndOfInput. Attributes after the tenth are read
// in full, so the tag still parses, and only counted.
int readAttributes(DataFile& file, AttributeList& list) {
    for (;;) {
        const int c = nextChar(file);
        if (c == kEndOfInput || c == '/' || c == '>') {
            return c;
        }
        if (isWhitespace(c)) {
            continue;
        }
        bool complete = false;
        if (list.count < kMaxAttributes) {
            TagAttribute& entry = list.entries[list.count++];
            entry.position = lastPosition(file);
            entry.name.assign(1, static_cast<char>(c));
            complete = readAttribute(file, entry.name, entry.value, kAttributeNameMax, kValueMax);
        } else {
            ++list.ignored;
            std::string unused;
            complete = readAttribute(file, unused, unused, 0, 0);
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
        tag.kind = TAG_OPEN;
        return true;
    }
    const int afterSlash = nextChar(file);
    if (afterSlash != '>') {
        file.malformed = afterSlash != kEndOfInput;
        return false;
    }
    tag.kind = TAG_EMPTY;
    return true;
}

}  // namespace

bool readTag(DataFile& file, Tag& tag) {
    file.malformed = false;
    tag.name.clear();
    tag.attributes.count = 0;
    tag.attributes.ignored = 0;
    int first = kEndOfInput;
    do {  // a "<" that starts no tag is passed over, with the character after it
        tag.text.clear();
        if (readUntil(file, STOP_TAG_START, tag.text, kTextMax) == kEndOfInput) {
            return false;
        }
        tag.position = lastPosition(file);
        first = nextChar(file);
        if (first == kEndOfInput) {
            return false;
        }
    } while (!startsTag(first));
    if (first == '/') {
        if (readUntil(file, STOP_CLOSE_END, tag.name, kClosingNameMax) == kEndOfInput) {
            return false;
        }
        tag.kind = TAG_CLOSE;
        return true;
    }
    tag.name.assign(1, static_cast<char>(first));
    const int nameEnd = readUntil(file, STOP_NAME_END, tag.name, kTagNameMax);
    if (nameEnd == kEndOfInput) {
        return false;
    }
    if (nameEnd == '>') {
        tag.kind = TAG_OPEN;
        return true;
    }
    return readTagEnd(file, tag);
}

}  // namespace vrdol
