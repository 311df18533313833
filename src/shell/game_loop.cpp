#include "shell/game_loop.h"

#include <string>

#include "actions/combat.h"
#include "actions/room_view.h"
#include "commands/command_reader.h"
#include "commands/completion.h"
#include "commands/dispatcher.h"
#include "shell/menu.h"
#include "shell/title.h"
#include "world/teardown.h"

namespace vrdol {

namespace {

// True when the game is over: a goal was reached or the hero's life is 0 or less.
bool gameOver(const Game& game) {
    return !game.gameRunning || game.hero.curLive <= 0;
}

// One turn: the room's first creature may attack, then the player's command is carried out.
// Quit when the command (or the end of the input) ran the quit sequence.
TurnOutcome playTurn(Game& game) {
    // Read afresh each turn: after a move this is the new room's list. A fight at the start of
    // the turn that killed the hero or the goal creature ends the game before any command.
    if (creatureAttacks(game, game.hero.room->creatures) && gameOver(game)) {
        return TurnOutcome::CONTINUE;
    }
    std::string word;
    std::string argument;
    const Completer completer = [&game](std::string_view before) {
        return completeCommand(game, before);
    };
    if (!readCommand(game.console, word, argument, completer)) {
        // The input has ended: nobody can type the quit command any more, so it is run here.
        quitSequence(game);
        return TurnOutcome::QUIT;
    }
    return dispatchCommand(game, word, argument);
}

}  // namespace

void playGame(Game& game) {
    game.console.clearScreen();
    describeRoom(game, *game.hero.room);
    // The end test comes after each turn, so the first turn is always played: a loaded hero at
    // life 0 whom nothing attacks still gets one command (and may drink and play on).
    do {
        if (playTurn(game) == TurnOutcome::QUIT) {
            return;  // the quit sequence has released the world and awaits no key
        }
    } while (!gameOver(game));
    freeHeroItems(game.hero);
    freeWorld(game.console, game.roomList);
    game.console.waitKey();
}

int runProgram(Game& game, const WorldFolders& folders) {
    showTitle(game);
    if (mainMenu(game, folders) == MenuOutcome::WORLD_LOADED) {
        playGame(game);
    }
    return 0;
}

}  // namespace vrdol
