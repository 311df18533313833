#include "platform/encoding.h"

#include <cstddef>

namespace vrdol {

namespace {

// Code page 852 (Central European DOS), bytes 0x80 to 0xFF, as Unicode code points.
constexpr char32_t kCp852High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,  // 80 Çüéâäůćç
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,  // 88 łëŐőîŹÄĆ
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,  // 90 ÉĹĺôöĽľŚ
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,  // 98 śÖÜŤťŁ×č
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,  // A0 áíóúĄąŽž
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,  // A8 Ęę¬źČş«»
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,  // B0 ░▒▓│┤ÁÂĚ
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,  // B8 Ş╣║╗╝Żż┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,  // C0 └┴┬├─┼Ăă
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8 ╚╔╩╦╠═╬¤
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,  // D0 đĐĎËďŇÍÎ
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,  // D8 ě┘┌█▄ŢŮ▀
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,  // E0 ÓßÔŃńňŠš
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,  // E8 ŔÚŕŰýÝţ´
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,  // F0 (soft hyphen)˝˛ˇ˘§÷¸
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,  // F8 °¨˙űŘř■(no-break sp.)
};

// The visible glyphs the PC text screen shows for the control bytes 0x00 to 0x1F; 0x00 is
// shown as a space. Line feed and tab never get here.
constexpr char32_t kControlGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00 ␠☺☻♥♦♣♠•
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08 ◘○◙♂♀♪♫☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10 ►◄↕‼¶§▬↨
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18 ↑↓→←∟↔▲▼
};

constexpr char32_t kDeleteGlyph = 0x2302;  // ⌂

unsigned char byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// What a lead byte says of its UTF-8 sequence: its length (0: no lead byte) and the range its
// second byte must fall in (shortest form only, no surrogates, nothing above U+10FFFF). The C1
// controls U+0080 to U+009F are refused too, since terminals obey them as controls (U+009B
// starts a control sequence).
struct Lead {
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
};

Lead leadOf(unsigned char byte) {
    if (byte == 0xC2) {
        return {2, 0xA0, 0xBF};
    }
    if (byte >= 0xC3 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {};
}

// True when the `count` bytes from `i` (within `bytes`) are a well-formed beginning of the
// sequence that `lead` starts.
bool beginsSequence(std::string_view bytes, std::size_t i, const Lead& lead, std::size_t count) {
    if (count >= 2) {
        const unsigned char second = byteAt(bytes, i + 1);
        if (second < lead.secondMin || second > lead.secondMax) {
            return false;
        }
    }
    for (std::size_t k = 2; k < count; ++k) {
        if (!isContinuation(byteAt(bytes, i + k))) {
            return false;
        }
    }
    return true;
}

// The length of the well-formed UTF-8 sequence that starts at `i`, or 0 when there is none.
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t i) {
    const Lead lead = leadOf(byteAt(bytes, i));
    if (lead.length == 0 || i + lead.length > bytes.size() ||
        !beginsSequence(bytes, i, lead, lead.length)) {
        return 0;
    }
    return lead.length;
}

// A text this long may have been cut by the limit of the reader (254 bytes for a value) or of
// a typed line (255).
constexpr std::size_t kCutLength = 254;

}  // namespace

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t characterLengthAt(std::string_view bytes, std::size_t at) {
    std::size_t length = byteAt(bytes, at) >= 0x80 ? utf8SequenceAt(bytes, at) : 0;
    return length > 0 ? length : 1;
}

std::size_t cutLetterLength(std::string_view bytes) {
    for (std::size_t count = 1; count <= 3 && count <= bytes.size(); ++count) {
        const std::size_t i = bytes.size() - count;
        const Lead lead = leadOf(byteAt(bytes, i));
        if (lead.length > count && beginsSequence(bytes, i, lead, count)) {
            return count;
        }
    }
    return 0;
}

std::string encodeForTerminal(std::string_view bytes) {
    // The stray half of a letter that a cut split shows as nothing rather than as other letters.
    if (bytes.size() >= kCutLength) {
        bytes.remove_suffix(cutLetterLength(bytes));
    }
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        unsigned char byte = byteAt(bytes, i);
        if (byte >= 0x80) {
            std::size_t length = utf8SequenceAt(bytes, i);
            if (length > 0) {
                out.append(bytes.substr(i, length));
                i += length;
                continue;
            }
            appendUtf8(out, kCp852High[byte - 0x80]);
        } else if (byte == '\n' || byte == '\t' || (byte >= 0x20 && byte < 0x7F)) {
            out += static_cast<char>(byte);
        } else if (byte == 0x7F) {
            appendUtf8(out, kDeleteGlyph);
        } else {
            appendUtf8(out, kControlGlyphs[byte]);
        }
        ++i;
    }
    return out;
}

}  // namespace vrdol
