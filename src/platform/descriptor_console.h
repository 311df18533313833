// The real console on any pair of descriptors: a terminal, pipes or files.
#pragma once

#include <memory>

#include "platform/console.h"

namespace vrdol {

// Opens the console that reads `input` and writes `output`. While it lives, SIGINT, SIGTERM,
// SIGHUP and SIGQUIT restore the terminal before the process ends as the signal would;
// destroying it restores the terminal too (colour reset, input modes as found). One such
// console at a time; the descriptors stay open after it.
std::unique_ptr<Console> openDescriptorConsole(int input, int output);

}  // namespace vrdol
