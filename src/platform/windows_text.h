// Text between the game's UTF-8 bytes and the UTF-16 of the Windows API.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrdol {

// `text` in UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8FromUtf16(std::wstring_view text);

// `text` in UTF-16; nullopt when it is not valid UTF-8.
std::optional<std::wstring> utf16FromUtf8(std::string_view text);

}  // namespace vrdol
