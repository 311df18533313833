#include "actions/item_handling.h"

#include <cassert>
#include <optional>
#include <string>

#include "actions/saturate.h"
#include "text/styles.h"
#include "text/text.h"
#include "world/lists.h"

namespace vrdol {

void addBonuses(Hero& hero, const Item& item) {
    addSaturating(hero.str, item.str);
    addSaturating(hero.con, item.con);
    addSaturating(hero.def, item.def);
    addSaturating(hero.live, item.live);
    addSaturating(hero.curLive, item.curLive);
    // Healing stops at the maximum, which this item may just have raised or lowered.
    if (hero.curLive > hero.live) {
        hero.curLive = hero.live;
    }
    addSaturating(hero.attack, item.attack);
}

void removeBonuses(Hero& hero, const Item& item) {
    addSaturating(hero.str, -item.str);
    addSaturating(hero.con, -item.con);
    addSaturating(hero.def, -static_cast<std::int64_t>(item.def));
    addSaturating(hero.attack, -static_cast<std::int64_t>(item.attack));
    addSaturating(hero.live, -item.live);
    // Healing received stays; only a lower maximum can take current life down.
    if (hero.live < hero.curLive) {
        hero.curLive = hero.live;
    }
}

void takeItem(Game& game, std::string_view name) {
    assert(game.hero.room != nullptr);
    ItemList& roomItems = game.hero.room->items;
    Item* item = findItem(name, roomItems);
    if (item == nullptr) {
        writeErrorLine(game.console, "Neni to predmet, nebo zde neni");
        return;
    }
    if (item->put == PUT_FIXED) {
        writeErrorLine(game.console, "Tento predmet nemuzes sebrat");
        return;
    }
    // Moving splices the record itself, so `item` still refers to it in the inventory.
    moveItem(*item, roomItems, game.hero.inventory);
    writeSuccessLine(game.console, "Dal sis predmet do inventare");
    if (item->isEnd) {
        game.gameRunning = false;
        writeLineEnd(game.console);
        writeValueLine(game.console, item->desc);
    }
}

void equipItem(Game& game, std::string_view name, ItemList& source, Slot slot) {
    Item* item = findItem(name, source);
    if (item == nullptr) {
        writeErrorLine(game.console, "Tento predmet nemuzu najit");
        return;
    }
    // The body takes body items only, and body items go nowhere else.
    if ((item->put == PUT_BODY) != (slot == SLOT_BODY)) {
        writeErrorLine(game.console, "Tento predmet sem nepatri");
        return;
    }
    if (item->put == PUT_FIXED || item->put == PUT_CARRY) {
        writeErrorLine(game.console, "Tento predmet neumuzes dat do ruky nebo na sebe obleci");
        return;
    }
    Hero& hero = game.hero;
    if (!hero.slots[slot].empty()) {
        unequipSlot(hero, slot, hero.inventory);
    }
    moveItem(*item, source, hero.slots[slot]);
    addBonuses(hero, *item);
    writeSuccessLine(game.console, "vzal si predmet");
}

void unequipSlot(Hero& hero, Slot slot, ItemList& destination) {
    ItemList& held = hero.slots[slot];
    assert(!held.empty());
    removeBonuses(hero, held.front());
    moveItem(held.front(), held, destination);
}

namespace {

// Moves the first carried item named `name`, else the first equipped one (slots in order), to
// the front of `destination`; returns its name, or nullopt when the hero has no such item.
std::optional<std::string> putDown(Hero& hero, std::string_view name, ItemList& destination) {
    if (Item* carried = findItem(name, hero.inventory)) {
        std::string carriedName = carried->name;
        moveItem(*carried, hero.inventory, destination);
        return carriedName;
    }
    for (Slot slot : {SLOT_RIGHT_HAND, SLOT_LEFT_HAND, SLOT_BODY}) {
        if (Item* held = findItem(name, hero.slots[slot])) {
            std::string heldName = held->name;
            unequipSlot(hero, slot, destination);
            return heldName;
        }
    }
    return std::nullopt;
}

}  // namespace

void dropItem(Game& game, std::string_view name) {
    assert(game.hero.room != nullptr);
    std::optional<std::string> dropped = putDown(game.hero, name, game.hero.room->items);
    if (!dropped) {
        writeErrorLine(game.console, "Tuhle vec jsem u tebe nenasel a proto ji nemuzes zahodit");
        return;
    }
    styleSuccess(game.console);
    writeLine(game.console, "Zahodi jsi " + *dropped);
}

void useItem(Game& game, std::string_view name, ItemList& source) {
    Item* item = findItem(name, source);
    if (item == nullptr) {
        writeErrorLine(game.console, "Tento predmet nemuzu najit");
        return;
    }
    if (item->put != PUT_DRINK) {
        writeErrorLine(game.console, "Tento predmet nemuzes pouzit");
        return;
    }
    addBonuses(game.hero, *item);
    writeSuccessLine(game.console, "Vypil jsi lahvicku");
    eraseItem(*item, source);
}

}  // namespace vrdol
