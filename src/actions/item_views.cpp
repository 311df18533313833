#include "actions/item_views.h"

#include <cstdint>

#include "text/styles.h"
#include "world/lists.h"

namespace vrdol {

namespace {

// A white label, then the number in yellow and a line end.
void writeNumberLine(Console& console, std::string_view label, std::int64_t number) {
    writeLabel(console, label);
    styleValue(console);
    writeNumber(console, number);
    writeLineEnd(console);
}

// Bonuses of 0 leave their line out, so an item view shows only what equipping it changes.
void writeBonusLine(Console& console, std::string_view label, std::int64_t bonus) {
    if (bonus != 0) {
        writeNumberLine(console, label, bonus);
    }
}

// A slot line of the sheet: the equipped item's name, or the marker of an empty slot.
void writeSlotLine(Console& console, std::string_view label, const ItemList& slot) {
    writeLabel(console, label);
    styleValue(console);
    writeValueLine(console, slot.empty() ? std::string_view(" --- nic ---") : slot.front().name);
}

}  // namespace

void describeItem(Console& console, const Item& item) {
    writeLineEnd(console);
    writeLabel(console, "jmeno predmetu: ");
    writeValueLine(console, item.name);
    // A goal item's description is kept for the moment it is picked up.
    if (!item.isEnd && !item.desc.empty()) {
        writeLabel(console, "popis: ");
        writeValueLine(console, item.desc);
    }
    writeBonusLine(console, "sila: ", item.str);
    writeBonusLine(console, "konstituce: ", item.con);
    writeBonusLine(console, "utok: ", item.attack);
    writeBonusLine(console, "obrana: ", item.def);
    writeBonusLine(console, "Zivoty k maximu: ", item.live);
    writeBonusLine(console, "Leceni: ", item.curLive);
    if (item.put == Put::FIXED) {
        writeSuccessLine(console, "neda se sebrat");
    }
}

void examineItem(Game& game, std::string_view argument) {
    // Only what lies in the room, noticed on the last look or not; carried items do not count.
    const Item* item = findItem(argument, game.hero.room->items);
    if (item == nullptr) {
        writeErrorLine(game.console, "Tento predmet v mistnosti neni");
        return;
    }
    describeItem(game.console, *item);
}

void showInventory(Game& game) {
    Console& console = game.console;
    writeLabel(console, "  ******  Obsah inventare ****** ");
    if (game.hero.inventory.empty()) {
        writeLineEnd(console);
        writeErrorLine(console, "invetar je prazdny");
    }
    // Each item view opens with a line end, which ends the header line or the previous view.
    for (const Item& item : game.hero.inventory) {
        describeItem(console, item);
    }
    writeLabel(console, "  ****************************** ");
    writeLineEnd(console);
}

void showCharacter(Game& game) {
    Console& console = game.console;
    const Hero& hero = game.hero;
    writeLabel(console, " ****** Tvoje vlastnosti ******");
    writeLineEnd(console);
    writeLabel(console, "Jmeno:      ");
    writeValueLine(console, hero.name);
    writeLabel(console, "zivoty:     ");
    styleValue(console);
    writeNumber(console, hero.curLive);
    console.write(" / ");
    writeNumber(console, hero.live);
    writeLineEnd(console);
    writeNumberLine(console, "Zkusenost:  ", hero.exp);
    writeLineEnd(console);
    writeNumberLine(console, "sila:       ", hero.str);
    writeNumberLine(console, "odolnost:   ", hero.con);
    writeNumberLine(console, "utok:       ", hero.attack);
    writeNumberLine(console, "obrana:     ", hero.def);
    writeLineEnd(console);
    writeSlotLine(console, "prava ruka: ", hero.slots[SLOT_RIGHT_HAND]);
    writeSlotLine(console, "leva ruka:  ", hero.slots[SLOT_LEFT_HAND]);
    writeSlotLine(console, "telo:       ", hero.slots[SLOT_BODY]);
    writeLabel(console, " ******************************");
    writeLineEnd(console);
}

}  // namespace vrdol
