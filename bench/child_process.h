// Running another program of ours and collecting what it printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrdol::bench {

struct ChildResult {
    bool started = false;
    int exitCode = -1;   // -1 when the child did not exit normally
    std::string output;  // its standard output; its standard error is left on ours
};

// Runs `argv` (argv[0] is the program's path), feeding it `input` on standard input. With
// `keepOutput` false its standard output goes to /dev/null, as for a screen nobody reads.
ChildResult runChild(const std::vector<std::string>& argv, std::string_view input, bool keepOutput);

}  // namespace vrdol::bench
