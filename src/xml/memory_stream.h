// An input stream over bytes already in memory, read in place without a copy: for reading a
// world from memory (fuzzing, benchmarks); the bytes must outlive the stream.
#pragma once

#include <istream>
#include <streambuf>
#include <string_view>

namespace vrdol {

struct MemoryBuffer : std::streambuf {
    explicit MemoryBuffer(std::string_view bytes) {
        // The get area is only read, never written through, so dropping const is safe.
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// Owns its buffer, so it can be handed around as one stream.
struct MemoryStream : std::istream {
    explicit MemoryStream(std::string_view bytes) : std::istream(nullptr), buffer(bytes) {
        rdbuf(&buffer);
    }
    MemoryBuffer buffer;
};

}  // namespace vrdol
