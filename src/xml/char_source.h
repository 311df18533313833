// The world file's bytes, read whole into one buffer before any tag is read: the input the tag
// reader scans with pointers, where it ends, and where in the file (line and column) a byte
// stands, worked out only when someone asks.
//
// The format's lines end at a CR, with or without a LF right after it; the tag reader joins
// the lines of the file into one stream without those line ends. The character Ctrl-Z (26)
// ends the input: it and everything after it are never read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/page_advice.h"

namespace vrdol {

// Where a character stood in the file: line and column, both counted from 1. A line break for
// counting is a LF, a CR, or a CR with its LF, as an editor shows the file; a column is a byte.
struct TextPosition {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
};

inline constexpr std::size_t kMaxAttributes = 10;

inline constexpr std::size_t kNoTagAhead = static_cast<std::size_t>(-1);

// How many bytes a stream is read in at a time while it is taken whole.
inline constexpr std::size_t kReadBlockSize = 64 * 1024;

// The room for one text of a tag that runs over a line end, so that it cannot be a view into
// the input: the tag's texts are joined there, each at most 255 bytes.
struct TagScratch {
    std::string text;
    std::string name;
    std::array<std::string, kMaxAttributes> attributeNames;
    std::array<std::string, kMaxAttributes> values;
};

// Bytes read whole from a file or a stream. Moving them leaves them where they are, so whoever
// takes them over keeps every view into them valid; the bytes moved from are left empty.
struct FileBytes {
    FileBytes() = default;
    FileBytes(FileBytes&& other) noexcept { *this = std::move(other); }
    FileBytes& operator=(FileBytes&& other) noexcept {
        heapBytes = std::move(other.heapBytes);
        largeBytes = std::move(other.largeBytes);
        bytes = std::exchange(other.bytes, nullptr);
        size = std::exchange(other.size, 0);
        capacity = std::exchange(other.capacity, 0);
        return *this;
    }

    std::unique_ptr<char[]> heapBytes;  // holds them when they are fewer than a large page
    LargePages largeBytes;              // holds them when they are more: a huge file
    char* bytes = nullptr;              // where they are, in one of the two
    std::size_t size = 0;
    std::size_t capacity = 0;

    std::string_view view() const { return {bytes, size}; }
    bool empty() const { return size == 0; }
};

// An open world file and the reader's place in it: one per load, reset by every open.
struct DataFile {
    FileBytes owned;         // the bytes, when the reader holds them itself
    std::string_view input;  // every byte before the end mark (or the end of the input)
    std::size_t at = 0;      // the next byte to read
    // The first "<" from `at` on, when the reader found it already while it read the tag before
    // (from that tag's start, ahead of knowing its end), else kNoTagAhead.
    std::size_t tagAhead = kNoTagAhead;
    bool moreInput = false;   // false once the input is exhausted, until the next open
    bool malformed = false;   // the last readTag stopped at a malformed self-closing tag
    bool readFailed = false;  // the file opened, but reading it failed
    TagScratch scratch;
    // The starts of the lines found so far, for positions: built only when one is asked for,
    // and only as far as the byte asked for.
    std::vector<std::size_t> lineStarts;
    std::size_t linesFoundUpTo = 0;
    std::size_t lastLine = 0;  // the index in lineStarts of the line asked for last
    // The offset of the "<" of a tag the input ended in, when the last readTag stopped there:
    // the tag, and all the file held after its "<", were never read.
    std::optional<std::size_t> cutTag;
};

// Opens the file at `path` (relative to the current directory, "/" as separator), reads it
// whole and resets the reader. False, printing nothing, when it cannot be opened or is not a
// regular file; then the reader has no input at all.
bool openDataFile(DataFile& file, const std::string& path);

// Reads `in` to its end and resets the reader onto its bytes (for tests and the checker).
void openDataStream(DataFile& file, std::istream& in);

// Resets the reader onto `bytes`, read in place without a copy; they must outlive the
// reading and every text the reader hands out (fuzzing, benchmarks).
void openDataBytes(DataFile& file, std::string_view bytes);

// The line and column of the input's byte at `offset`.
TextPosition positionAt(DataFile& file, std::size_t offset);

}  // namespace vrdol
