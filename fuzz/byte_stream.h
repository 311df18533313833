// An input stream over bytes already in memory, so a target reads its input without a copy.
#pragma once

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string_view>

namespace vrdol::fuzz {

struct ByteBuffer : std::streambuf {
    explicit ByteBuffer(std::string_view bytes) {
        // The get area is only read, never written through, so casting constness away is safe.
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// The bytes as a std::istream; they must outlive it.
struct ByteStream {
    explicit ByteStream(std::string_view bytes) : buffer(bytes), in(&buffer) {}
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    ByteBuffer buffer;
    std::istream in;
};

}  // namespace vrdol::fuzz
