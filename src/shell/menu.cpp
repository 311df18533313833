#include "shell/menu.h"

#include <algorithm>

#include "platform/file_names.h"
#include "shell/help.h"
#include "shell/load_screen.h"
#include "shell/world_lookup.h"
#include "text/styles.h"
#include "text/text.h"

namespace vrdol {

namespace {

// The accented letters are code page bytes: 0xA0 is a with an acute, 0xA1 is i with an acute.
constexpr std::string_view kMenuLines[] = {
    "1. Nov\xA0 hra",
    "2. Nac\xA1st hru",
    "3. Info",
    "4. Konec hry",
};
constexpr std::string_view kNewGameError = "Chyba pri nac\xA1t\xA0n\xA1 dat!";
constexpr std::string_view kLoadGameError = "Chyba pri nac\xA1t\xA0n\xA1 dat";

// True when one of the "/"-separated components of `path` is "..".
bool stepsUp(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string withSlashes(std::string_view path) {
    std::string mapped(path);
    std::replace(mapped.begin(), mapped.end(), '\\', '/');
    return mapped;
}

// Choice 1: the world of data\data.xml, and the hero's name typed for it.
void startNewGame(Game& game, const WorldFolders& folders) {
    Console& console = game.console;
    DataFile file;
    if (!openWorldFile(folders, "data/data.xml", file) || !loadWorldOnScreen(game, file)) {
        writeErrorLine(console, kNewGameError);
        return;
    }
    writeLabel(console, "Jmeno tveho hrdiny? ");
    styleInput(console);
    game.hero.name = console.readLine().value_or("");
    // A new game starts at full life whatever current life the file gives.
    game.hero.curLive = game.hero.live;
    game.gameRunning = true;
}

// Choice 2: a world of the data folder named by the player; the hero stays as the file has it.
void loadSavedGame(Game& game, const WorldFolders& folders) {
    Console& console = game.console;
    console.write("Jakou hru chces nacist? Zadej jmeno souboru: ");
    const std::string name = console.readLine().value_or("");
    const std::optional<std::string> path = savedGamePath(name);
    DataFile file;
    if (!path || !openWorldFile(folders, *path, file) || !loadWorldOnScreen(game, file)) {
        writeErrorLine(console, kLoadGameError);
        return;
    }
    game.gameRunning = true;
}

}  // namespace

int parseMenuChoice(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) {
        negative = line[at] == '-';
        ++at;
    }
    if (at == line.size() || line[at] < '0' || line[at] > '9') {
        return 0;
    }
    int number = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        // Anything above 4 is no choice, so the value may stop growing there.
        number = std::min(number * 10 + (line[at] - '0'), 10);
    }
    if (negative || number < 1 || number > 4) {
        return 0;
    }
    return number;
}

std::optional<std::string> savedGamePath(std::string_view name) {
    const std::string mappedName = withSlashes(name);
    if (mappedName.find('\0') != std::string::npos ||
        (!mappedName.empty() && mappedName.front() == '/') || stepsUp(mappedName)) {
        return std::nullopt;
    }
    std::string path = withSlashes(cutText("data\\" + std::string(name) + ".xml"));
    // The cut can leave a last component of "..", which the name alone did not show. The
    // system's own rules judge the path as it is opened: "CON" is CON.xml, a device on Windows.
    if (stepsUp(path) || systemRefusesName(path)) {
        return std::nullopt;
    }
    return path;
}

MenuOutcome mainMenu(Game& game, const WorldFolders& folders) {
    Console& console = game.console;
    do {
        writeLabel(console, "");
        writeLineEnd(console);
        game.gameRunning = false;
        for (std::string_view line : kMenuLines) {
            writeLine(console, line);
        }
        writeLineEnd(console);
        // Still white: the player types the choice in white.
        console.write("Tvoje volba: ");
        const std::optional<std::string> line = console.readLine();
        if (!line) {
            return MenuOutcome::QUIT;
        }
        switch (parseMenuChoice(*line)) {
            case 1:
                startNewGame(game, folders);
                break;
            case 2:
                loadSavedGame(game, folders);
                break;
            case 3:
                showHelp(console);
                break;
            case 4:
                return MenuOutcome::QUIT;
            default:
                break;  // no choice: the menu comes again
        }
    } while (!game.gameRunning);
    return MenuOutcome::WORLD_LOADED;
}

}  // namespace vrdol
