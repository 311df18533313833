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
    std::string name;       // as written, letter case kept, at most 255 bytes
    std::string value;      // as written, nothing decoded, at most 254 bytes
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
    // What stood before the "<" since the previous tag (or since the character after a "<"
    // that was passed over), line ends removed, at most 255 bytes.
    std::string text;
    TextPosition position;  // of the tag's "<"
};

// How many bytes the reader takes from its input at a time.
inline constexpr std::size_t kReadBlockSize = 64 * 1024;

// The open world file and the reader's state: one per game, reset by openDataFile.
struct DataFile {
    std::ifstream file;
    std::istream* in = nullptr;  // the stream read: `file`, or one given by openDataStream
    bool moreInput = false;      // false once the input is exhausted, until the next open
    bool malformed = false;      // the last readTag stopped at a malformed self-closing tag
    // The block of input being handed out: bytes from bufferPos to bufferEnd are still to come.
    std::unique_ptr<char[]> buffer;
    std::size_t bufferPos = 0;
    std::size_t bufferEnd = 0;
    // Positions are counted only when asked for: `counted` is the position of the byte at
    // countedUpTo in the buffer, and countedAfterCr says the byte before it was a CR.
    std::size_t countedUpTo = 0;
    TextPosition counted{1, 1};
    bool countedAfterCr = false;
};

// Opens the file at `path` (relative to the current directory, "/" as separator) and resets
// the reader. False, printing nothing, when it cannot be opened or is not a regular file.
bool openDataFile(DataFile& file, const std::string& path);

// Resets the reader onto `in`, which must outlive the reading (for tests, fuzzing, benchmarks).
void openDataStream(DataFile& file, std::istream& in);

// Reads the next tag into `tag`, passing over any "<" that is followed by no ASCII letter,
// digit or "/". False at the end of input, or when a self-closing tag is malformed (then
// `file.malformed` is set and the caller reports it); the caller uses none of `tag` then.
bool readTag(DataFile& file, Tag& tag);

}  // namespace vrdol
