// The browser edition's program: the same run as at the terminal, on the page's terminal.
#include "platform/page_host.h"
#include "platform/web_console.h"
#include "shell/game_loop.h"

int main() {
    int exitCode = 0;
    {
        auto console = vrdol::openWebConsole(vrdol::pageHost());
        vrdol::Game game(*console);
        exitCode = vrdol::runProgram(game, vrdol::WorldFolders{});
    }  // the console shows the last of the output here, before the page hears of the end
    vrdol::announceProgramEnd(exitCode);
    return exitCode;
}
