#include "shell/world_lookup.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/file_names.h"
#include "xml/tag_reader.h"

namespace vrdol {

namespace fs = std::filesystem;

namespace {

// True when nothing at all is found at `path`: no file, no folder, no link to anything. A
// path the system cannot look into (a folder without permission) counts as found, so that it
// fails to open instead of being passed over.
bool nothingAt(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        return false;  // refused by openDataFile; a NUL would look up some other path
    }
    const std::optional<fs::path> native = systemPath(path);
    if (!native) {
        return false;  // a path the system cannot name fails to open
    }
    std::error_code error;
    return fs::status(*native, error).type() == fs::file_type::not_found;
}

}  // namespace

std::string pathUnder(std::string_view root, std::string_view relative) {
    std::string path(root);
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path + std::string(relative);
}

std::string installedDataRoot(std::string_view executable, std::string_view fromExecutable) {
    const std::optional<fs::path> native = systemPath(executable);
    if (!native) {
        return {};
    }
    const fs::path& program = *native;
    if (!program.is_absolute() || !program.has_parent_path() || fromExecutable.empty()) {
        return {};
    }
    // The program's path is its real one, free of links, so ".." can be taken lexically.
    fs::path root = (program.parent_path() / fs::path(fromExecutable)).lexically_normal();
    // No separator at the end, unless the root is all that is left ("/", "C:\\").
    if (!root.has_filename() && root.has_relative_path()) {
        root = root.parent_path();
    }
    return pathText(root);
}

std::string dataPath(const WorldFolders& folders, std::string_view relative) {
    return pathUnder(folders.dataRoot, relative);
}

std::vector<std::string> worldFilePlaces(const WorldFolders& folders, std::string_view relative) {
    std::vector<std::string> places{dataPath(folders, relative)};
    if (!folders.installedDataRoot.empty()) {
        places.push_back(pathUnder(folders.installedDataRoot, relative));
    }
    return places;
}

bool openWorldFile(const WorldFolders& folders, std::string_view relative, DataFile& file) {
    const std::vector<std::string> places = worldFilePlaces(folders, relative);
    for (const std::string& place : places) {
        if (!nothingAt(place)) {
            return openDataFile(file, place);
        }
    }
    // Nothing anywhere: the first place fails to open, as it always did, and leaves no file open.
    return openDataFile(file, places.front());
}

}  // namespace vrdol
