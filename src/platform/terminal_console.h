// The real console: stdin and stdout of the process, a POSIX terminal or pipes.
#pragma once

#include <memory>

#include "platform/console.h"

namespace vrdol {

// Opens the console on stdin and stdout. While it lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT
// restore the terminal before the process ends as the signal would; destroying it restores the
// terminal too (colour reset, input modes as found).
std::unique_ptr<Console> openTerminalConsole();

}  // namespace vrdol
