// The file names of a POSIX build: every byte but NUL and "/" may stand in a name, and the
// rules every system shares already keep a name inside data/.
#include <cstdio>

#include "platform/file_names.h"

namespace vrdol {

bool systemRefusesName(std::string_view) {
    return false;
}

std::optional<std::filesystem::path> systemPath(std::string_view path) {
    return std::filesystem::path(std::string(path));
}

std::string pathText(const std::filesystem::path& path) {
    return path.native();
}

std::FILE* openForReading(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "rb");
}

}  // namespace vrdol
