/*
 * Copies the arguments into owned strings and sets SIGPIPE's handling for the whole process.
 */
#include "platform/command_line.h"

#include <csignal>

namespace vrdol {

std::vector<std::string> programArguments(int argc, char** argv) {
    // With argc 0, argv + 1 would lie past the end, argv + argc.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void failWritesToClosedPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

Utf8Output::Utf8Output() = default;

Utf8Output::~Utf8Output() = default;

}  // namespace vrdol
