// Finding the next of a few bytes in a run of memory, many bytes a step: with SSE2 sixteen at
// a time, elsewhere eight at a time in a machine word. The bytes looked for are template
// arguments, so each scan is compiled for its own stops. Every scan reads only bytes of the
// run it is given, never one past its end.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vrdol {

// The high bit of each byte of `word` that equals `stop`; the lowest one set marks the first
// such byte exactly (a false mark can stand only above a true one).
template <char Stop>
constexpr std::uint64_t wordStops(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const std::uint64_t diff = word ^ (kOnes * static_cast<unsigned char>(Stop));
    return (diff - kOnes) & ~diff & kHighs;
}

// The place of the lowest set bit of `bits`, which are not all zero: with no answer worked out
// for zero, as std::countr_zero must, the scans spend no test on a case that cannot happen.
inline unsigned lowestBit(unsigned bits) {
#if defined(__GNUC__) || defined(__clang__)
    return static_cast<unsigned>(__builtin_ctz(bits));
#else
    return static_cast<unsigned>(std::countr_zero(bits));
#endif
}

// The first byte in [at, end) that is one of `Stops`, or `end`: a byte a step, which is the
// fastest for the few bytes of a name, where the CPU guesses each step's branch right.
template <char... Stops>
const char* findAnyBytewise(const char* at, const char* end) {
    while (at < end && !((*at == Stops) || ...)) {
        ++at;
    }
    return at;
}

// The first byte in [at, end) that is one of `Stops`, or `end`: eight bytes a step in a
// machine word, for any CPU.
template <char... Stops>
const char* findAnyPortable(const char* at, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - at >= 8; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            if (const std::uint64_t hits = (wordStops<Stops>(word) | ...)) {
                return at + std::countr_zero(hits) / 8;
            }
        }
    }
    return findAnyBytewise<Stops...>(at, end);
}

#if defined(__SSE2__)

// The 16 bytes at `at`, loaded at any alignment.
inline __m128i load16(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Bit i set when byte i of `bytes` is one of `Stops`.
template <char... Stops>
unsigned stopBits(__m128i bytes) {
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(Stops)))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}

// The first byte in [at, end) that is one of `Stops`, or `end`: sixteen bytes a step.
template <char... Stops>
const char* findAnySse2(const char* at, const char* end) {
    constexpr std::ptrdiff_t kStep = 16;
    if (end - at < kStep) {
        return findAnyPortable<Stops...>(at, end);
    }
    for (; end - at >= kStep; at += kStep) {
        if (const unsigned bits = stopBits<Stops...>(load16(at))) {
            return at + std::countr_zero(bits);
        }
    }
    if (at == end) {
        return end;
    }
    // The last bytes in one step that ends at `end`, its first bytes, seen already, left out.
    const char* last = end - kStep;
    const unsigned bits = stopBits<Stops...>(load16(last)) >> (at - last);
    return bits != 0 ? at + std::countr_zero(bits) : end;
}

#endif

// The first byte in [at, end) that is one of `Stops`, or `end`.
template <char... Stops>
const char* findAny(const char* at, const char* end) {
#if defined(__SSE2__)
    return findAnySse2<Stops...>(at, end);
#else
    return findAnyPortable<Stops...>(at, end);
#endif
}

// How far findAhead looks.
inline constexpr std::ptrdiff_t kAheadReach = 128;

// The first `Stop` among the kAheadReach bytes from `at`, or null when none stands there or
// fewer bytes than that are left before `end`. With SSE2 all of them are looked at without a
// branch between them, so that the answer waits on nothing but `at`: a scan started early,
// before its answer is needed, then runs beside the work that needs it.
template <char Stop>
const char* findAhead(const char* at, const char* end) {
    if (end - at < kAheadReach) {
        return nullptr;
    }
#if defined(__SSE2__)
    std::uint64_t halves[2] = {0, 0};
    for (int step = 0; step < 8; ++step) {
        halves[step / 4] |= std::uint64_t{stopBits<Stop>(load16(at + 16 * step))}
                            << (16 * (step % 4));
    }
    return halves[0] != 0   ? at + std::countr_zero(halves[0])
           : halves[1] != 0 ? at + 64 + std::countr_zero(halves[1])
                            : nullptr;
#else
    const char* found = findAnyPortable<Stop>(at, at + kAheadReach);
    return found != at + kAheadReach ? found : nullptr;
#endif
}

}  // namespace vrdol
