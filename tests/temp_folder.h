// A new folder of its own under the system's temporary folder, on every system the tests run on.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace vrdol::harness {

// Makes a folder named `prefix` and a random number that no other folder holds yet
// (create_directory makes it only when the name is new); an empty path when none can be made.
inline std::filesystem::path makeTempFolder(std::string_view prefix) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path parent = fs::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::random_device seed;
    std::mt19937_64 names(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = parent / (std::string(prefix) + std::to_string(names()));
        if (fs::create_directory(folder, error)) {
            return folder;
        }
        if (error) {
            return {};
        }
    }
    return {};
}

}  // namespace vrdol::harness
