#include "actions/room_view.h"

#include "text/styles.h"
#include "text/text.h"

namespace vrdol {

namespace {

// A thing is noticed when the look's roll (0 to 100) is below its meet; both are unsigned,
// so a meet of 0 is never noticed and one of 101 or more always is.
bool noticed(unsigned roll, std::uint16_t meet) {
    return roll < meet;
}

void writeDoorLine(Console& console, const Room& room) {
    writeLabel(console, "Vidis ");
    styleValue(console);
    writeNumber(console, static_cast<std::int64_t>(room.doors.size()));
    writeLabel(console, " dvere vedouci do mistnosti ");
    // Every name is followed by a space, the last one too; the line end keeps the colour.
    for (const Door& door : room.doors) {
        styleValue(console);
        console.write(door.name);
        console.write(" ");
    }
    writeLineEnd(console);
}

void writeNoticedItems(Console& console, const Room& room, unsigned roll) {
    if (room.items.empty()) {
        return;
    }
    writeLabel(console, "V mistnosti vidis tyto predmety: ");
    for (const Item& item : room.items) {
        if (noticed(roll, item.meet)) {
            writeValueLine(console, item.name);
        }
    }
}

void writeNoticedCreatures(Console& console, const Room& room, unsigned roll) {
    for (const Creature& creature : room.creatures) {
        if (!noticed(roll, creature.meet)) {
            continue;
        }
        writeLabel(console, "Jmeno: ");
        writeValueLine(console, creature.name);
        if (!creature.desc.empty()) {
            writeLabel(console, "Popis: ");
        }
        writeValueLine(console, creature.desc);
    }
}

}  // namespace

void describeRoom(Game& game, const Room& room) {
    Console& console = game.console;
    // One roll per look, drawn before any output, serves every item and creature alike.
    const unsigned roll = console.random(101);

    writeLabel(console, "Jsi v mistnosti ");
    writeValueLine(console, room.name);
    writeDoorLine(console, room);
    if (!room.desc.empty()) {
        writeLabel(console, "Popis mistnosti: ");
        writeValueLine(console, room.desc);
    }
    writeNoticedItems(console, room, roll);
    if (!room.creatures.empty()) {
        writeLabel(console, "V mistnosti jsou tyto potvory: ");
    }
    writeLineEnd(console);
    writeNoticedCreatures(console, room, roll);
}

Room* findDoorTarget(std::string_view name, const Room& room) {
    for (const Door& door : room.doors) {
        if (sameName(name, door.name)) {
            return door.target;  // the first match decides, even when it leads nowhere
        }
    }
    return nullptr;
}

void moveThroughDoor(Game& game, std::string_view argument) {
    Room* target = findDoorTarget(argument, *game.hero.room);
    if (target == nullptr) {
        writeErrorLine(game.console, "Dvere v teto mistnosti nejsou");
        return;
    }
    game.hero.room = target;
    describeRoom(game, *target);
    // The goal is reached only by coming through a door, after its room has been shown.
    if (target->isEnd) {
        game.gameRunning = false;
    }
}

}  // namespace vrdol
