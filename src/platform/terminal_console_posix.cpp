#include "platform/terminal_console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_console.h"

namespace vrdol {

namespace {

// A standard descriptor the process was started without is opened on /dev/null, before the
// console opens anything of its own: else the console's first descriptor would take its number,
// and the game would read its own wake pipe as its typing (and wait for ever). A closed input
// is then the end of the input, a closed output takes what is written and shows nothing.
void openMissingStandardDescriptors() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free number is `fd` itself: every one below it is open by now.
            ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
}

}  // namespace

std::unique_ptr<Console> openTerminalConsole() {
    openMissingStandardDescriptors();
    return openDescriptorConsole(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace vrdol
