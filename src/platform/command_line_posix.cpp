#include "platform/command_line.h"

namespace vrdol {

std::vector<std::string> programArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

Utf8Output::Utf8Output() = default;

Utf8Output::~Utf8Output() = default;

}  // namespace vrdol
