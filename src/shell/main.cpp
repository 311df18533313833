#include "platform/terminal_console.h"
#include "shell/shell.h"

int main() {
    auto console = vrdol::openTerminalConsole();
    vrdol::Game game(*console);
    return vrdol::runProgram(game);
}
