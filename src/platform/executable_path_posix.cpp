#include "platform/executable_path.h"

#include <filesystem>
#include <system_error>

namespace vrdol {

std::string executablePath() {
#if defined(__linux__)
    // The kernel's link names the file that was executed, not the name it was started by, so a
    // symbolic link on the PATH leads to the installed file itself.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && path.is_absolute()) {
        return path.string();
    }
#endif
    return {};
}

}  // namespace vrdol
