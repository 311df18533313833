/*
 * Each conversion calls Windows twice, first without a buffer to learn the size, then to fill a
 * string of that size. Empty text returns early, because the calls fail on a length of 0.
 */
#include "platform/windows_text.h"

#include <windows.h>

namespace vrdol {

std::string utf8FromUtf16(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

std::optional<std::wstring> utf16FromUtf8(std::string_view text) {
    if (text.empty()) {
        return std::wstring();
    }
    const int length = static_cast<int>(text.size());
    const int size =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    // Empty text is gone by now, so 0 means failure, as MB_ERR_INVALID_CHARS gives for malformed
    // bytes.
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, out.data(), size);
    return out;
}

}  // namespace vrdol
