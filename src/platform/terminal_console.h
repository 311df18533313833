// The real console: the process's standard input and output. On POSIX a terminal or pipes
// (terminal_console_posix.cpp, over the descriptor console), on Windows a console window or pipes
// (terminal_console_windows.cpp); the build picks the one of its system.
#pragma once

#include <memory>

#include "platform/console.h"

namespace vrdol {

// Opens the console on stdin and stdout. While it lives, the events that end the process
// (POSIX: SIGINT, SIGTERM, SIGHUP and SIGQUIT; Windows: Ctrl-C, Ctrl-Break, closing the window)
// restore the terminal before the process ends as the event would; destroying it restores the
// terminal too (colour reset, input modes as found).
std::unique_ptr<Console> openTerminalConsole();

}  // namespace vrdol
