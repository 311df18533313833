// What the tag reader cuts or misreads without a word, found in the file's own bytes around a
// tag: names and values longer than it keeps, and a value that a missing quote ran on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "checker/attribute_checks.h"
#include "checker/finding.h"

namespace vrdol {

// What the reader keeps of each text (a value one less: its closing quote takes the last place
// before it is removed).
inline constexpr std::size_t kNameMax = 255;
inline constexpr std::size_t kValueMax = 254;

// The name of an opening or self-closing tag beyond 255 bytes, with how many bytes are lost and
// where the cut falls.
void checkRawTagName(const PlacedTag& tag, std::vector<Finding>& findings);

// An attribute of an opening or self-closing tag: a name beyond 255 bytes or a value beyond 254
// (with how many bytes are lost, where the cut falls and whether it splits a UTF-8 letter), and
// a value that probably lacks a quote: one that ends in "=", or after whose closing quote the
// text goes on at once.
void checkRawAttribute(const PlacedTag& tag, const TagAttribute& attribute,
                       std::vector<Finding>& findings);

// Both for the whole of an opening or self-closing tag.
void checkRawText(const PlacedTag& tag, std::vector<Finding>& findings);

// The offset of the byte `text` starts at when it is a view into `input`.
inline std::optional<std::size_t> offsetIn(std::string_view input, std::string_view text) {
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    const auto begin = reinterpret_cast<std::uintptr_t>(input.data());
    if (at < begin || at - begin > input.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(at - begin);
}

inline bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || isLineBreak(c);
}

// True when checkRawAttribute has nothing to say of `attribute`, told from the reader's own
// views alone: a name and a value kept whole, the value a view into `input`, and neither its
// last byte nor the byte after its closing quote hints at a missing quote. Most attributes;
// inline, as every attribute of every tag is asked.
inline bool plainRawAttribute(std::string_view input, const TagAttribute& attribute) {
    const std::string_view value = attribute.value;
    const std::optional<std::size_t> valueAt = offsetIn(input, value);
    if (!valueAt || value.size() >= kValueMax || attribute.name.size() >= kNameMax) {
        return false;
    }
    const std::size_t close = *valueAt + value.size();
    if (close >= input.size()) {
        return true;  // a value the input ends in is passed over
    }
    const bool quietEnd = value.empty() || (value.back() != '=' && !isLineBreak(value.back()));
    const char after = close + 1 < input.size() ? input[close + 1] : ' ';
    return quietEnd && (isSpace(after) || after == '/' || after == '>');
}

}  // namespace vrdol
