// The file names of a Windows build: UTF-16 for the system, UTF-8 for the game.
#include <cstdio>

#include "platform/file_names.h"
#include "platform/windows_text.h"

namespace vrdol {

bool systemRefusesName(std::string_view path) {
    return windowsRefusesName(path);
}

std::optional<std::filesystem::path> systemPath(std::string_view path) {
    const std::optional<std::wstring> wide = utf16FromUtf8(path);
    if (!wide) {
        return std::nullopt;
    }
    return std::filesystem::path(*wide);
}

std::string pathText(const std::filesystem::path& path) {
    return utf8FromUtf16(path.native());
}

std::FILE* openForReading(const std::filesystem::path& path) {
    return ::_wfopen(path.c_str(), L"rb");
}

}  // namespace vrdol
