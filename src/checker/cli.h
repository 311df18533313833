// The vrdol-check command line: check world files, or draw the map of one.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vrdol {

// The vrdol-check program: `args` without the program name. Writes findings or the map to
// `out` and usage, read and write errors to `err`; returns the exit code (0 no error, 1 errors,
// 2 a file cannot be read, `out` cannot be written or the command line is wrong).
int runChecker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vrdol
