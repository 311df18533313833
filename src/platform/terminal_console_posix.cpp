#include "platform/terminal_console.h"

#include <unistd.h>

#include "platform/descriptor_console.h"

namespace vrdol {

std::unique_ptr<Console> openTerminalConsole() {
    return openDescriptorConsole(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace vrdol
