// The character source: blocks of the input handed out as one stream of characters.
#include "xml/char_source.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vrdol {
namespace {

// Bytes the source itself must act on: CR (a line end) and Ctrl-Z (the end mark).
constexpr std::uint8_t kSourceMark = 128;
constexpr char kEndMark = 26;

// For every byte, the stop sets it belongs to and whether the source acts on it.
constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> classes{};
    classes['<'] |= STOP_TAG_START;
    for (const unsigned char c : {'\t', '\n', '\r', ' ', '>'}) {
        classes[c] |= STOP_NAME_END;
    }
    classes['>'] |= STOP_CLOSE_END;
    classes['='] |= STOP_EQUALS;
    classes['"'] |= STOP_QUOTE;
    classes['\r'] |= kSourceMark;
    classes[kEndMark] |= kSourceMark;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

std::uint8_t classOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

// The first `c` in [from, to), or `to`.
const char* findByte(const char* from, const char* to, char c) {
    const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
    return found != nullptr ? static_cast<const char*>(found) : to;
}

// Brings the position count up to the buffer's byte at `index`. A line break for counting is
// a LF, a CR, or a CR with its LF, as an editor shows the file. The bytes between line breaks
// are passed with memchr, as positions are asked for a few times per line.
void countUpTo(DataFile& file, std::size_t index) {
    const char* at = file.buffer.get() + file.countedUpTo;
    const char* end = file.buffer.get() + index;
    TextPosition position = file.counted;
    bool afterCr = file.countedAfterCr;
    while (at < end) {
        const char* lineFeed = findByte(at, end, '\n');
        const char* lineBreak = findByte(at, lineFeed, '\r');
        if (lineBreak > at) {
            position.column += static_cast<std::uint32_t>(lineBreak - at);
            afterCr = false;
        }
        if (lineBreak == end) {
            break;
        }
        if (*lineBreak == '\r' || !afterCr) {
            ++position.line;
            position.column = 1;
        }
        afterCr = *lineBreak == '\r';
        at = lineBreak + 1;
    }
    file.counted = position;
    file.countedAfterCr = afterCr;
    file.countedUpTo = std::max(file.countedUpTo, index);
}

// Ends the input for good: nothing buffered is delivered any more.
void endInput(DataFile& file) {
    file.moreInput = false;
    file.bufferPos = file.bufferEnd;
}

// Reads the next block of the input; false, ending the input, when none is left.
bool refill(DataFile& file) {
    if (!file.moreInput || file.in == nullptr) {
        endInput(file);
        return false;
    }
    countUpTo(file, file.bufferEnd);
    file.in->read(file.buffer.get(), static_cast<std::streamsize>(kReadBlockSize));
    file.bufferPos = 0;
    file.bufferEnd = static_cast<std::size_t>(std::max<std::streamsize>(file.in->gcount(), 0));
    file.countedUpTo = 0;
    if (file.bufferEnd == 0) {
        endInput(file);
        return false;
    }
    return true;
}

// Acts on a byte marked for the source, already taken from the buffer: a CR drops the LF
// right after it, the end mark ends the input. False when the input has ended.
bool passSourceByte(DataFile& file, char byte) {
    if (byte == kEndMark) {
        endInput(file);
        return false;
    }
    if (file.bufferPos == file.bufferEnd && !refill(file)) {
        return false;
    }
    if (file.buffer[file.bufferPos] == '\n') {
        ++file.bufferPos;
    }
    return true;
}

}  // namespace

void resetReader(DataFile& file, std::istream* in) {
    if (!file.buffer) {
        // Zeroed once per reader, which costs nothing worth measuring: the standard library of
        // Emscripten (the browser edition) has no make_unique_for_overwrite yet.
        file.buffer = std::make_unique<char[]>(kReadBlockSize);
    }
    file.in = in;
    file.moreInput = true;
    file.malformed = false;
    file.bufferPos = 0;
    file.bufferEnd = 0;
    file.countedUpTo = 0;
    file.counted = TextPosition{1, 1};
    file.countedAfterCr = false;
}

int nextChar(DataFile& file) {
    for (;;) {
        if (file.bufferPos == file.bufferEnd && !refill(file)) {
            return kEndOfInput;
        }
        const char c = file.buffer[file.bufferPos++];
        if ((classOf(c) & kSourceMark) == 0) {
            return static_cast<unsigned char>(c);
        }
        if (!passSourceByte(file, c)) {
            return kEndOfInput;
        }
    }
}

int readUntil(DataFile& file, std::uint8_t stops, std::string& out, std::size_t limit) {
    const std::uint8_t mask = stops | kSourceMark;
    for (;;) {
        if (file.bufferPos == file.bufferEnd && !refill(file)) {
            return kEndOfInput;
        }
        const char* bytes = file.buffer.get();
        const char* from = bytes + file.bufferPos;
        const char* end = bytes + file.bufferEnd;
        const char* stop =
            std::find_if(from, end, [mask](char c) { return (classOf(c) & mask) != 0; });
        if (out.size() < limit) {
            out.append(from, std::min(static_cast<std::size_t>(stop - from), limit - out.size()));
        }
        file.bufferPos = static_cast<std::size_t>(stop - bytes);
        if (stop == end) {
            continue;
        }
        const char c = *stop;
        ++file.bufferPos;
        if ((classOf(c) & kSourceMark) == 0) {
            return static_cast<unsigned char>(c);
        }
        if (!passSourceByte(file, c)) {
            return kEndOfInput;
        }
    }
}

TextPosition lastPosition(DataFile& file) {
    countUpTo(file, file.bufferPos - 1);
    return file.counted;
}

bool openDataFile(DataFile& file, const std::string& path) {
    file.file.close();
    file.file.clear();
    std::error_code error;
    // A NUL would cut the path short and open some other file.
    const bool regular =
        path.find('\0') == std::string::npos && std::filesystem::is_regular_file(path, error);
    if (regular) {
        file.file.open(path, std::ios::binary);
    }
    const bool open = regular && file.file.is_open();
    resetReader(file, open ? &file.file : nullptr);
    return open;
}

void openDataStream(DataFile& file, std::istream& in) {
    resetReader(file, &in);
}

}  // namespace vrdol
