/*
 * Turns one command into one action on the game. The word is translated to a command code, and the
 * matching action receives the argument unchanged and does its own name lookup and printing. The
 * outcome tells the game loop whether to go on; the quit command is the one that answers QUIT,
 * after the world has been released, so the caller must not use the rooms after that.
 */
#include "commands/dispatcher.h"

#include "actions/combat.h"
#include "actions/item_handling.h"
#include "actions/item_views.h"
#include "actions/room_view.h"
#include "commands/command_table.h"
#include "text/styles.h"
#include "world/teardown.h"

namespace vrdol {

TurnOutcome dispatchCommand(Game& game, std::string_view word, std::string_view argument) {
    Hero& hero = game.hero;
    // Each Command value has a case and there is no default, so a compiler that warns about
    // unhandled enum values can point here when a command is added.
    switch (commandCode(word)) {
        case Command::GO:
            moveThroughDoor(game, argument);
            break;
        case Command::EXAMINE:
            examineItem(game, argument);
            break;
        case Command::TAKE:
            takeItem(game, argument);
            break;
        case Command::ATTACK:
            fight(game, argument);
            break;
        case Command::CHARACTER:
            showCharacter(game);
            break;
        case Command::INVENTORY:
            showInventory(game);
            break;
        case Command::LOOK:
            // The room is dereferenced without a test: the hero must be standing in a room when
            // this command runs.
            describeRoom(game, *hero.room);
            break;
        case Command::RIGHT_HAND:
            // The three equip commands share one action and differ in the slot they pass.
            equipItem(game, argument, hero.inventory, SLOT_RIGHT_HAND);
            break;
        case Command::LEFT_HAND:
            equipItem(game, argument, hero.inventory, SLOT_LEFT_HAND);
            break;
        case Command::BODY:
            equipItem(game, argument, hero.inventory, SLOT_BODY);
            break;
        case Command::USE:
            useItem(game, argument, hero.inventory);
            break;
        case Command::DROP:
            dropItem(game, argument);
            break;
        case Command::QUIT:
            quitSequence(game);
            return TurnOutcome::QUIT;
        case Command::UNKNOWN:
            writeErrorLine(game.console, "Tento prikaz neznam, fakt nevim co mam delat!");
            break;
        case Command::EMPTY:
            break;  // the empty word: nothing at all
    }
    return TurnOutcome::CONTINUE;
}

// The hero's items are freed apart from the rooms because they hang on the hero and not on any
// room. The pause comes last, when both the thanks and the release message are already on the
// screen.
void quitSequence(Game& game) {
    writeLineEnd(game.console);
    writeSuccessLine(game.console, "Dekuji za hrani hry");
    freeHeroItems(game.hero);
    freeWorld(game.console, game.roomList);
    game.console.pause(1000);
}

}  // namespace vrdol
