// Load-game names that a file system would take somewhere other than a world file inside
// data\: the rules of Windows, pure so that every build checks them, and the rules of the
// system this build is for.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vrdol {

// True when Windows would open something other than a file under data\ for `path`, a relative
// path with "/" or "\" between folders: one that starts at a root (\hra, \\server\share,
// \\?\C:\, \\.\COM1); one holding ":" (the drive C:, the alternate data stream a:b); a folder
// or file name that ends in a dot or a space, which Windows drops ("hra." is "hra"); or a
// reserved device name (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9, also with the digits
// 1, 2 or 3 written superscript, CONIN$, CONOUT$) in any letter case, also with an extension
// or with spaces before it. "." and ".." are left to the rules every system shares.
bool windowsRefusesName(std::string_view path);

// The rules of the system this build runs on, beyond those every system shares:
// windowsRefusesName on Windows, nothing on POSIX.
bool systemRefusesName(std::string_view path);

// The path the system opens for the game's path `path` (no NUL in it). On Windows the game's
// paths are UTF-8, as the console types them and as Windows names the program's own file, so
// this is their UTF-16, and nullopt when they are not UTF-8; on POSIX the bytes as they are.
std::optional<std::filesystem::path> systemPath(std::string_view path);

// `path` back as the game's bytes: UTF-8 on Windows, the bytes as they are on POSIX.
std::string pathText(const std::filesystem::path& path);

// Opens the file at `path` to read its bytes; nil when it does not open.
std::FILE* openForReading(const std::filesystem::path& path);

}  // namespace vrdol
