// Reading a world file as a stream of tags: the character source and the tag reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace vrdol {

enum TagKind : std::uint8_t {
    TAG_OPEN = 0,   // <NAME ...>
    TAG_CLOSE = 1,  // </NAME>
    TAG_EMPTY = 2,  // <NAME .../>
};

// Where a character stood in the file: line and column, both counted from 1.
struct TextPosition {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
};

struct TagAttribute {
    std::string name;   // as written, letter case kept, at most 255 bytes
    std::string value;  // as written, nothing decoded, at most 254 bytes
    TextPosition position;  // of the attribute's first character
};

inline constexpr std::size_t kMaxAttributes = 10;

// The attributes of one tag: entries 0 to count-1 belong to it.
struct AttributeList {
    std::array<TagAttribute, kMaxAttributes> entries;
    std::size_t count = 0;
    std::size_t ignored = 0;  // attributes after the 10th: read, and dropped
};

// One tag as readTag returns it.
struct Tag {
    std::string name;  // letter case kept
    TagKind kind = TAG_OPEN;
    AttributeList attributes;
    std::string text;      // what stood between the previous tag and this one, at most 255 bytes
    TextPosition position;  // of the tag's "<"
};

// The open world file and the reader's state: one per game, reset by openDataFile.
struct DataFile {
    std::ifstream file;
    std::istream* in = nullptr;    // the stream read: `file`, or one given by openDataStream
    bool moreInput = false;        // false once the input is exhausted
    bool malformed = false;        // readTag stopped at a malformed self-closing tag
    // Buffered bytes of the input; the reader hands them out one character at a time.
    std::unique_ptr<char[]> buffer;
    std::size_t bufferStart = 0;
    std::size_t bufferEnd = 0;
    bool afterCarriageReturn = false;  // the last byte read was a CR, so a LF now is its line end
    TextPosition next{1, 1};           // position of the next byte of the file
};

// Opens the file at `path` (relative to the current directory, "/" as separator) and resets
// the reader. False, printing nothing, when it cannot be opened or is not a regular file.
bool openDataFile(DataFile& file, const std::string& path);

// Resets the reader onto `in`, which must outlive the reading (for tests, fuzzing, benchmarks).
void openDataStream(DataFile& file, std::istream& in);

// Reads the next tag into `tag`. False at the end of input, or when a self-closing tag is
// malformed (then `file.malformed` is set); the caller uses none of `tag` then.
bool readTag(DataFile& file, Tag& tag);

}  // namespace vrdol
