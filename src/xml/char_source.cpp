// The world file read whole, and positions counted only on demand.
#include "xml/char_source.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/file_names.h"

namespace vrdol {

namespace {

constexpr char kEndMark = 26;

// Puts the reader onto `bytes`: everything before the first end mark is the input.
void resetOnto(DataFile& file, std::string_view bytes) {
    // memchr is given no null pointer, not even for no bytes at all.
    const void* mark = bytes.empty() ? nullptr : std::memchr(bytes.data(), kEndMark, bytes.size());
    file.input = mark == nullptr
                     ? bytes
                     : bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(mark) -
                                                                bytes.data()));
    file.at = 0;
    file.tagAhead = kNoTagAhead;
    file.moreInput = true;
    file.malformed = false;
    file.cutTag.reset();
    file.readFailed = false;
    file.lineStarts.assign(1, 0);
    file.linesFoundUpTo = 0;
    file.lastLine = 0;
}

struct FileCloser {
    void operator()(std::FILE* handle) const { std::fclose(handle); }
};

// Makes room in `bytes` for at least `wanted` bytes, keeping those it holds. Room of a large
// page or more is taken in large pages, so a huge file faults its buffer in 2 MiB at a time as
// it is read, instead of 4 KiB.
void reserveBytes(FileBytes& bytes, std::size_t wanted) {
    if (wanted <= bytes.capacity) {
        return;
    }
    std::size_t capacity = std::max(wanted, bytes.capacity * 2);
    FileBytes grown;
    // Not zeroed: only the bytes read are ever looked at.
    if (capacity >= kLargePage) {
        capacity = wholeLargePages(capacity);
        grown.largeBytes =
            LargePages(static_cast<std::byte*>(takeLargePages(capacity)), {capacity});
        grown.bytes = reinterpret_cast<char*>(grown.largeBytes.get());
    } else {
        grown.heapBytes.reset(new char[capacity]);
        grown.bytes = grown.heapBytes.get();
    }
    if (bytes.size > 0) {
        std::memcpy(grown.bytes, bytes.bytes, bytes.size);
    }
    grown.size = bytes.size;
    grown.capacity = capacity;
    bytes = std::move(grown);
}

// Reads the whole file at `path` into `bytes`; false when it does not open. `failed` tells
// of a read error after the file opened.
bool readWholeFile(const std::filesystem::path& path, FileBytes& bytes, bool& failed) {
    const std::unique_ptr<std::FILE, FileCloser> handle(openForReading(path));
    if (!handle) {
        return false;
    }
    std::error_code error;
    const std::uintmax_t expected = std::filesystem::file_size(path, error);
    // The size is only a hint: a file that grows or shrinks meanwhile is read to its end.
    reserveBytes(bytes, (error ? 0 : static_cast<std::size_t>(expected)) + 1);
    for (;;) {
        const std::size_t room = bytes.capacity - bytes.size;
        const std::size_t got = std::fread(bytes.bytes + bytes.size, 1, room, handle.get());
        bytes.size += got;
        if (got < room) {
            break;
        }
        reserveBytes(bytes, bytes.size + kReadBlockSize);
    }
    failed = std::ferror(handle.get()) != 0;
    return true;
}

// The first of LF and CR in [from, to), or `to`.
const char* findLineBreak(const char* from, const char* to) {
    if (from == to) {
        return to;
    }
    const void* lineFeed = std::memchr(from, '\n', static_cast<std::size_t>(to - from));
    const char* end = lineFeed != nullptr ? static_cast<const char*>(lineFeed) : to;
    const void* carriageReturn = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    return carriageReturn != nullptr ? static_cast<const char*>(carriageReturn) : end;
}

// Finds the starts of the lines up to and including the byte at `offset`.
void findLinesUpTo(DataFile& file, std::size_t offset) {
    const char* bytes = file.input.data();
    const char* end = bytes + std::min(offset + 1, file.input.size());
    const char* at = bytes + file.linesFoundUpTo;
    while (at < end) {
        const char* lineBreak = findLineBreak(at, end);
        if (lineBreak == end) {
            break;
        }
        const std::size_t next = static_cast<std::size_t>(lineBreak - bytes) + 1;
        if (*lineBreak == '\n' && lineBreak > bytes && lineBreak[-1] == '\r') {
            file.lineStarts.back() = next;  // a CR with its LF is one line break
        } else {
            file.lineStarts.push_back(next);
        }
        at = lineBreak + 1;
    }
    file.linesFoundUpTo = std::max(file.linesFoundUpTo, static_cast<std::size_t>(end - bytes));
}

}  // namespace

bool openDataFile(DataFile& file, const std::string& path) {
    file.owned = {};
    std::error_code error;
    // A NUL would cut the path short and open some other file.
    const std::optional<std::filesystem::path> native =
        path.find('\0') == std::string::npos ? systemPath(path) : std::nullopt;
    const bool regular = native && std::filesystem::is_regular_file(*native, error);
    bool failed = false;
    const bool open = regular && readWholeFile(*native, file.owned, failed);
    if (!open) {
        file.owned = {};
    }
    resetOnto(file, file.owned.view());
    file.readFailed = failed;
    return open;
}

void openDataStream(DataFile& file, std::istream& in) {
    file.owned = {};
    for (;;) {
        reserveBytes(file.owned, file.owned.size + kReadBlockSize);
        in.read(file.owned.bytes + file.owned.size, static_cast<std::streamsize>(kReadBlockSize));
        if (in.gcount() <= 0) {
            break;
        }
        file.owned.size += static_cast<std::size_t>(in.gcount());
    }
    resetOnto(file, file.owned.view());
}

void openDataBytes(DataFile& file, std::string_view bytes) {
    file.owned = {};
    resetOnto(file, bytes);
}

TextPosition positionAt(DataFile& file, std::size_t offset) {
    if (offset >= file.linesFoundUpTo) {
        findLinesUpTo(file, offset);
    }
    // Positions are mostly asked for in the order of the file: the line asked for last, or the
    // one after it, is tried before a search.
    const std::vector<std::size_t>& starts = file.lineStarts;
    std::size_t& line = file.lastLine;
    for (int step = 0; step < 2 && line < starts.size(); ++step, ++line) {
        if (starts[line] <= offset && (line + 1 == starts.size() || offset < starts[line + 1])) {
            return {static_cast<std::uint32_t>(line + 1),
                    static_cast<std::uint32_t>(offset - starts[line] + 1)};
        }
    }
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    line = static_cast<std::size_t>(after - starts.begin()) - 1;
    return {static_cast<std::uint32_t>(line + 1),
            static_cast<std::uint32_t>(offset - starts[line] + 1)};
}

}  // namespace vrdol
