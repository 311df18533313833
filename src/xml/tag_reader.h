// Reading a world file as a stream of tags: one tag with its attributes per call, scanned from
// the bytes in place. Names, values and texts are views into the input, or, for a text that
// runs over a line end, into the reader's own scratch; either way they stay valid only until
// the next readTag, tagText or open on the same DataFile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "xml/char_source.h"

namespace vrdol {

enum class TagKind : std::uint8_t {
    OPEN = 0,   // <NAME ...>
    CLOSE = 1,  // </NAME>
    EMPTY = 2,  // <NAME .../>
};

struct TagAttribute {
    std::string_view name;   // as written, letter case kept, at most 255 bytes
    std::string_view value;  // as written, nothing decoded, at most 254 bytes
    std::size_t offset = 0;  // of the attribute's first character in the input
};

// The attributes of one tag: entries 0 to count-1 belong to it.
struct AttributeList {
    std::array<TagAttribute, kMaxAttributes> entries;
    std::size_t count = 0;
    std::size_t ignored = 0;  // attributes after the 10th: read, and dropped
    // Bit i set when entries[i].value ran over a line end and was joined into the reader's
    // scratch; every other value is a view into the input.
    std::uint16_t joinedValues = 0;
};

// One tag as readTag returns it.
struct Tag {
    std::string_view name;  // letter case kept
    TagKind kind = TagKind::OPEN;
    AttributeList attributes;
    // Where the text before the "<" stands in the input: from the previous tag's end (or from
    // the character after a "<" that was passed over) up to this tag's "<". Only tagText joins
    // it, as nothing but a few callers ever look at it.
    std::size_t textFrom = 0;
    std::size_t textTo = 0;
    std::size_t offset = 0;  // of the tag's "<" in the input
};

// Reads the next tag into `tag`, passing over any "<" that is followed by no ASCII letter,
// digit or "/". False at the end of input, or when a self-closing tag is malformed (then
// `file.malformed` is set and the caller reports it); the caller uses none of `tag` then,
// but its offset, which is the malformed tag's. When the input ends inside a tag,
// `file.cutTag` holds that tag's offset.
bool readTag(DataFile& file, Tag& tag);

// The text that stood before `tag`, the last tag read from `file`: line ends removed, at most
// 255 bytes; valid until the next readTag, tagText or open on `file`.
std::string_view tagText(DataFile& file, const Tag& tag);

}  // namespace vrdol
