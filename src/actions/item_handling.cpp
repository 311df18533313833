#include "actions/item_handling.h"

#include <cassert>
#include <optional>
#include <string>

#include "actions/saturate.h"
#include "text/styles.h"
#include "text/text.h"
#include "world/lists.h"

namespace vrdol {

namespace {

// Adds `delta` to `field`, stopping at the field's limits, and returns how much it changed.
template <SaturatingField Field>
std::int32_t addAndTell(Field& field, std::int64_t delta) {
    const Field before = field;
    addSaturating(field, delta);
    return static_cast<std::int32_t>(field) - static_cast<std::int32_t>(before);
}

}  // namespace

AppliedBonuses addBonuses(Hero& hero, const Item& item) {
    AppliedBonuses applied;
    applied.str = addAndTell(hero.str, item.str);
    applied.con = addAndTell(hero.con, item.con);
    applied.def = addAndTell(hero.def, item.def);
    applied.live = addAndTell(hero.live, item.live);
    addSaturating(hero.curLive, item.curLive);
    // Healing stops at the maximum, which this item may just have raised or lowered.
    if (hero.curLive > hero.live) {
        hero.curLive = hero.live;
    }
    applied.attack = addAndTell(hero.attack, item.attack);
    return applied;
}

void removeBonuses(Hero& hero, const AppliedBonuses& applied) {
    // What other items changed since can still push a difference past a limit.
    addSaturating(hero.str, -std::int64_t{applied.str});
    addSaturating(hero.con, -std::int64_t{applied.con});
    addSaturating(hero.def, -std::int64_t{applied.def});
    addSaturating(hero.attack, -std::int64_t{applied.attack});
    addSaturating(hero.live, -std::int64_t{applied.live});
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
    if (item->put == Put::FIXED) {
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
    if ((item->put == Put::BODY) != (slot == SLOT_BODY)) {
        writeErrorLine(game.console, "Tento predmet sem nepatri");
        return;
    }
    if (item->put == Put::FIXED || item->put == Put::CARRY) {
        writeErrorLine(game.console, "Tento predmet neumuzes dat do ruky nebo na sebe obleci");
        return;
    }
    Hero& hero = game.hero;
    if (!hero.slots[slot].empty()) {
        unequipSlot(hero, slot, hero.inventory);
    }
    moveItem(*item, source, hero.slots[slot]);
    hero.slotBonuses[slot] = addBonuses(hero, *item);
    writeSuccessLine(game.console, "vzal si predmet");
}

void unequipSlot(Hero& hero, Slot slot, ItemList& destination) {
    ItemList& held = hero.slots[slot];
    assert(!held.empty());
    removeBonuses(hero, hero.slotBonuses[slot]);
    hero.slotBonuses[slot] = {};
    moveItem(held.front(), held, destination);
}

namespace {

// Moves the first carried item named `name`, else the first equipped one (slots in order), to
// the front of `destination`; returns its name, or nullopt when the hero has no such item.
std::optional<std::string> putDown(Hero& hero, std::string_view name, ItemList& destination) {
    if (Item* carried = findItem(name, hero.inventory)) {
        std::string carriedName(carried->name);
        moveItem(*carried, hero.inventory, destination);
        return carriedName;
    }
    for (Slot slot : {SLOT_RIGHT_HAND, SLOT_LEFT_HAND, SLOT_BODY}) {
        if (Item* held = findItem(name, hero.slots[slot])) {
            std::string heldName(held->name);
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
    if (item->put != Put::DRINK) {
        writeErrorLine(game.console, "Tento predmet nemuzes pouzit");
        return;
    }
    addBonuses(game.hero, *item);
    writeSuccessLine(game.console, "Vypil jsi lahvicku");
    eraseItem(*item, source);
}

}  // namespace vrdol
