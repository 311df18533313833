// What the HERO tags give the game: the room the hero starts in, and the life a loaded game
// starts with.
#include "checker/hero_checks.h"

#include <string>

#include "text/text.h"

namespace vrdol {

namespace {

// Scans the whole list, including rooms that stand after the HERO, which is how checkStart tells a
// misplaced room from a misspelt one.
const Room* roomNamed(const CheckedWorld& world, std::string_view name) {
    for (const Room& room : world.roomList.list()) {
        if (sameName(room.name, name)) {
            return &room;
        }
    }
    return nullptr;
}

}  // namespace

// Gives at most one finding, testing the most basic lack first. The early returns matter: without
// a START its offset and value are still defaults, so the later messages would point at the wrong
// place.
void checkStart(const CheckedWorld& world, RoomNames& known, std::vector<Finding>& findings) {
    // Ends the three messages where the hero gets no room. The mismatch below leaves it out, since
    // there the game does start.
    const std::string refusal = "; hra svet odmitne (\"Svet nema startovni mistnost\")";
    const HeroPlace& hero = world.heroPlace;
    if (!hero.present) {
        addFinding(findings, kFileStart, SEVERITY_ERROR,
                   "svet nema prvek HERO, a tak ani startovni mistnost" + refusal);
        return;
    }
    if (!hero.hasStart) {
        addFinding(findings, positionAt(world.file, hero.lastTag), SEVERITY_ERROR,
                   "HERO nema atribut START" + refusal);
        return;
    }
    const std::string& name = hero.startValue;
    // The room the loader gave the hero. A name differing from START reveals the fallback:
    // START="sklep" with a hero standing in 'dum' means no earlier room matched.
    const Room* start = world.hero.room;
    if (start == nullptr) {
        addFinding(
            findings, positionAt(world.file, hero.start), SEVERITY_ERROR,
            "START=" + inQuotes(name) + ": pred prvkem HERO nestoji zadna mistnost" + refusal);
    } else if (!sameName(start->name, name)) {
        std::string message = "START=" + inQuotes(name) +
                              ": zadna mistnost pred prvkem HERO se tak nejmenuje; hrdina zacne "
                              "v prvni mistnosti souboru " +
                              inQuotes(start->name);
        // The name is spelt correctly if a room anywhere bears it, so the message blames the order
        // in the file. A similar name is suggested only when no room matches.
        if (roomNamed(world, name) != nullptr) {
            message += " (mistnost toho jmena stoji az za HERO)";
        } else {
            message += roomSuggestion(known, name);
        }
        addFinding(findings, positionAt(world.file, hero.start), SEVERITY_ERROR,
                   std::move(message));
    }
}

// A loaded game keeps the file's current life, and a hero at 0 or less dies after the first
// turn without a word; a new game starts at full life.
void checkCurrentLife(const CheckedWorld& world, std::vector<Finding>& findings) {
    // Two fields share a name: `hero.curLive` is the attribute's offset in the file,
    // `world.hero.curLive` the life itself.
    const HeroPlace& hero = world.heroPlace;
    const std::int16_t life = world.hero.curLive;
    // A missing HERO is left to checkStart, so it is not reported twice. A life of 1 passes, while
    // 0 and -5 go on.
    if (!hero.present || life > 0) {
        return;
    }
    const std::string consequence =
        "nahrana hra (volba 2 v menu) tak zacne se zivotem " + std::to_string(life) +
        " a skonci po prvnim tahu bez jedineho slova; nove hry se to netyka, ta zacina s plnym "
        "zivotem (LIVE)";
    // Points at the attribute when some HERO tag has one, otherwise at the last HERO tag, as there
    // is no value to show.
    if (hero.hasCurLive) {
        addFinding(findings, positionAt(world.file, hero.curLive), SEVERITY_WARNING,
                   "CURLIVE hrdiny neni vetsi nez 0; " + consequence);
    } else {
        addFinding(findings, positionAt(world.file, hero.lastTag), SEVERITY_WARNING,
                   "HERO nema atribut CURLIVE; " + consequence);
    }
}

}  // namespace vrdol
