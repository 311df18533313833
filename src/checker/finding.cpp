/*
 * Collects findings in the order they are added and makes text from the world file printable for
 * their messages. Escaping goes byte by byte, so a UTF-8 letter of two bytes becomes two escapes.
 */
#include "checker/finding.h"

namespace vrdol {

namespace {

bool isControl(unsigned char c) {
    return c < 32 || c == 127;
}

}  // namespace

void addFinding(std::vector<Finding>& findings, TextPosition position, Severity severity,
                std::string message) {
    findings.push_back({position, severity, std::move(message)});
}

std::string lineOf(TextPosition position) {
    return std::to_string(position.line);
}

std::string escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Plain char may be signed; unsigned keeps the kHex indexes within 0 to 15. Byte 0xE1
        // gives 14 and 1, so "E1".
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (isControl(byte) || byte >= 128) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    std::string out = "'";
    out += escaped(text);
    out += '\'';
    return out;
}

}  // namespace vrdol
