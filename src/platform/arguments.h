// The program's command-line arguments as the game's bytes.
#pragma once

#include <string>
#include <vector>

namespace vrdol {

// The arguments after the program's name: on POSIX `argv` as it is; on Windows the command
// line in UTF-8 (its `argv` is in the ANSI code page, which cannot hold every file name).
std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace vrdol
