#include "commands/dispatcher.h"

#include "actions/combat.h"
#include "actions/item_handling.h"
#include "actions/item_views.h"
#include "actions/room_view.h"
#include "commands/command_table.h"
#include "text/styles.h"
#include "text/text.h"
#include "world/teardown.h"

namespace vrdol {

TurnOutcome dispatchCommand(Game& game, std::string_view word, std::string_view argument) {
    Hero& hero = game.hero;
    switch (lookupKeyword(commandTable(), upcaseText(word))) {
        case CMD_GO:
            moveThroughDoor(game, argument);
            break;
        case CMD_EXAMINE:
            examineItem(game, argument);
            break;
        case CMD_TAKE:
            takeItem(game, argument);
            break;
        case CMD_ATTACK:
            fight(game, argument);
            break;
        case CMD_CHARACTER:
            showCharacter(game);
            break;
        case CMD_INVENTORY:
            showInventory(game);
            break;
        case CMD_LOOK:
            describeRoom(game, *hero.room);
            break;
        case CMD_RIGHT_HAND:
            equipItem(game, argument, hero.inventory, SLOT_RIGHT_HAND);
            break;
        case CMD_LEFT_HAND:
            equipItem(game, argument, hero.inventory, SLOT_LEFT_HAND);
            break;
        case CMD_BODY:
            equipItem(game, argument, hero.inventory, SLOT_BODY);
            break;
        case CMD_USE:
            useItem(game, argument, hero.inventory);
            break;
        case CMD_DROP:
            dropItem(game, argument);
            break;
        case CMD_QUIT:
            quitSequence(game);
            return TurnOutcome::Quit;
        case KEYWORD_UNKNOWN:
            writeErrorLine(game.console, "Tento prikaz neznam, fakt nevim co mam delat!");
            break;
        default:
            break;  // the empty word: nothing at all
    }
    return TurnOutcome::Continue;
}

void quitSequence(Game& game) {
    writeLineEnd(game.console);
    writeSuccessLine(game.console, "Dekuji za hrani hry");
    freeHeroItems(game.hero);
    freeWorld(game.console, game.roomList);
    game.console.pause(1000);
}

}  // namespace vrdol
