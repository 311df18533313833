#include "platform/executable_path.h"
#include "platform/terminal_console.h"
#include "shell/game_loop.h"
#include "shell/world_lookup.h"

int main() {
    auto console = vrdol::openTerminalConsole();
    vrdol::Game game(*console);
    // Set by the build: where the installed data/ lies as seen from the installed program.
    vrdol::WorldFolders folders;
    folders.installedDataRoot =
        vrdol::installedDataRoot(vrdol::executablePath(), VRDOL_DATA_FROM_EXECUTABLE);
    return vrdol::runProgram(game, folders);
}
