// Loading a world with the game's own loader, and turning what it met into findings.
#include "checker/load_check.h"

#include <algorithm>
#include <istream>

#include "checker/attribute_checks.h"
#include "checker/names.h"
#include "checker/nearest_name.h"
#include "checker/raw_checks.h"
#include "text/text.h"
#include "world/attributes.h"
#include "world/loader.h"
#include "world/room_index.h"

namespace vrdol {

namespace {

void error(CheckedWorld& world, const PlacedTag& tag, std::string message) {
    addFinding(world.findings, tag.position(), SEVERITY_ERROR, std::move(message));
}

void warning(CheckedWorld& world, const PlacedTag& tag, std::string message) {
    addFinding(world.findings, tag.position(), SEVERITY_WARNING, std::move(message));
}

// The element a closing tag closed, as the loader tells it.
ElementKind closedElement(const LoadNote& note) {
    if (note.room != nullptr) {
        return ELEMENT_ROOM;
    }
    if (note.creature != nullptr) {
        return ELEMENT_CREATURE;
    }
    return note.item != nullptr ? ELEMENT_ITEM : ELEMENT_HERO;
}

// How a message names the element a closing tag closed: "predmet 'mec' z radku 4".
std::string describedClosed(const CheckedWorld& world, const LoadNote& note) {
    if (note.room != nullptr) {
        return "mistnost " + inQuotes(note.room->name) + " z radku " +
               lineOf(positionOf(world, note.room));
    }
    if (note.creature != nullptr) {
        return "potvoru " + inQuotes(note.creature->name) + " z radku " +
               lineOf(positionOf(world, note.creature));
    }
    if (note.item != nullptr) {
        return "predmet " + inQuotes(note.item->name) + " z radku " +
               lineOf(positionOf(world, note.item));
    }
    return "hrdinu z radku " + lineOf(positionAt(world.file, world.heroPlace.lastTag));
}

// A closing tag closes the innermost open element whatever its name: true when its name is
// that element's. A DESC's closing tag has its own finding, at the DESC.
bool closesNamedElement(const Tag& tag, const LoadNote& note) {
    const ElementKind named = elementKind(tag.name);
    return named == closedElement(note) || named == ELEMENT_DESC;
}

void warnOfClosing(CheckedWorld& world, const PlacedTag& tag, const LoadNote& note) {
    warning(world, tag,
            "uzaviraci tag </" + escaped(tag.tag.name) + "> uzavre " +
                describedClosed(world, note) +
                "; hra jmeno uzaviraciho tagu neporovnava a uzavre vzdy posledni otevreny "
                "prvek");
}

// What the checker keeps of a HERO tag: where it stands, and its START and CURLIVE, which
// count when no later HERO tag has its own.
void keepHero(HeroPlace& hero, const PlacedTag& tag) {
    hero.present = true;
    hero.lastTag = tag.tag.offset;
    const AttributeList& list = tag.tag.attributes;
    for (std::size_t i = 0; i < list.count; ++i) {
        const TagAttribute& attribute = list.entries[i];
        const KeywordCode code = attributeCode(attribute.name);
        if (code == ATTR_START) {
            hero.hasStart = true;
            hero.start = attribute.offset;
            hero.startValue = attribute.value;
        } else if (code == ATTR_CURLIVE) {
            hero.hasCurLive = true;
            hero.curLive = attribute.offset;
        }
    }
}

void recordElement(CheckedWorld& world, const PlacedTag& tag, const LoadNote& note) {
    switch (note.event) {
        case LoadEvent::ROOM:
            world.rooms.add(note.room, {tag.tag.offset, attributeOffset(tag, ATTR_DOORS)});
            checkAttributes(ELEMENT_ROOM, tag, world.findings);
            checkRoomNames(*note.room, tag, world.findings);
            break;
        case LoadEvent::CREATURE:
            world.creatures.add(note.creature, tag.tag.offset);
            checkAttributes(ELEMENT_CREATURE, tag, world.findings);
            checkThingName(ELEMENT_CREATURE, note.creature->name, tag, world.findings);
            break;
        case LoadEvent::ITEM:
            world.items.add(note.item, tag.tag.offset);
            checkAttributes(ELEMENT_ITEM, tag, world.findings);
            checkThingName(ELEMENT_ITEM, note.item->name, tag, world.findings);
            break;
        case LoadEvent::HERO:
            keepHero(world.heroPlace, tag);
            checkAttributes(ELEMENT_HERO, tag, world.findings);
            break;
        case LoadEvent::DESC:
            checkAttributes(ELEMENT_DESC, tag, world.findings);
            if (tag.tag.kind == TagKind::OPEN) {
                warning(world, tag,
                        "DESC ma byt zapsany jako <DESC .../>; jeho uzaviraci tag hra vezme jako "
                        "konec prvku, ve kterem popis stoji");
            }
            break;
        case LoadEvent::WORLD:
            checkAttributes(ELEMENT_WORLD, tag, world.findings);
            break;
        default:
            break;
    }
}

// The loader's silent decisions about where an element went, or that it went nowhere.
void recordPlacement(CheckedWorld& world, const PlacedTag& tag, const LoadNote& note) {
    const auto item = [&note] {
        return note.item != nullptr ? inQuotes(note.item->name) : std::string();
    };
    switch (note.event) {
        case LoadEvent::UNKNOWN_ELEMENT: {
            std::string message = "prvek " + inQuotes(tag.tag.name) +
                                  " hra nezna; vypise \"Chyba v XML souboru\" a prvek preskoci";
            if (!tag.tag.name.empty() && tag.tag.name.back() == '/') {
                message += " (pred '/' chybi mezera)";
            } else {
                static const std::vector<std::string_view> kElements = {
                    "ROOM", "CREATURE", "ITEM", "HERO", "DESC", "WORLD"};
                std::size_t budget = kSuggestionBudget;
                if (const auto nearest = nearestName(tag.tag.name, kElements, budget)) {
                    message += " (asi melo byt " + *nearest + ")";
                }
            }
            error(world, tag, std::move(message));
            break;
        }
        case LoadEvent::CREATURE_OUTSIDE_ROOM:
            error(world, tag,
                  "potvora " + inQuotes(note.creature->name) +
                      " nestoji primo v mistnosti; hra ji nikam neumisti a ve hre nebude");
            break;
        case LoadEvent::ITEM_OUTSIDE:
            error(world, tag,
                  "predmet " + item() +
                      " nestoji v mistnosti, v potvore ani u hrdiny; hra ho nikam neumisti a ve "
                      "hre nebude");
            break;
        case LoadEvent::DESC_OUTSIDE:
            error(world, tag, "popis nestoji v zadnem prvku; hra ho nepouzije");
            break;
        case LoadEvent::ITEM_IN_ITEM:
            warning(world, tag,
                    "predmet " + item() + " stoji v predmetu " + inQuotes(note.outer->name) +
                        " z radku " + lineOf(positionOf(world, note.outer)) +
                        ", ktery je otevreny tagem bez '/'; hra ho nikam neumisti a ve hre "
                        "nebude");
            break;
        case LoadEvent::AFTER_SELF_CLOSED_HERO:
            warning(world, tag,
                    (note.item != nullptr ? "predmet " + item() : std::string("popis")) +
                        " stoji za <HERO .../>, ktery zustava otevreny; hra ho da hrdinovi");
            break;
        case LoadEvent::CLOSE_NOTHING_OPEN:
            error(
                world, tag,
                "uzaviraci tag </" + escaped(tag.tag.name) + "> nema co uzavrit; hra ho preskoci");
            break;
        case LoadEvent::MALFORMED_TAG:
            error(world, tag,
                  "za '/' v tagu " + inQuotes(tag.tag.name) +
                      " nestoji hned '>'; hra vypise \"spatne   ukonceni tagu\" a zbytek souboru "
                      "uz nenacte");
            world.findings.back().stopsLoad = true;
            break;
        default:
            break;
    }
}

// True for the one event of each opening or self-closing tag that names an element the game
// knows: the events recordElement takes (the events that follow for the same tag say where
// the element went).
bool startsKnownElement(LoadEvent event) {
    switch (event) {
        case LoadEvent::ROOM:
        case LoadEvent::CREATURE:
        case LoadEvent::ITEM:
        case LoadEvent::HERO:
        case LoadEvent::DESC:
        case LoadEvent::WORLD:
            return true;
        default:
            return false;
    }
}

// The name of the tag whose "<" stands at `offset`, as far as the file holds it.
std::string_view cutTagName(std::string_view input, std::size_t offset) {
    std::string_view rest = input.substr(offset + 1);
    const std::size_t end = rest.find_first_of(" \t\r\n>=\"");
    return rest.substr(0, std::min<std::size_t>(end, 40));
}

// A tag the end of the file cut off: the game drops it, and the file holds nothing after it.
// At the end of the file a closing tag closes nothing that would still count.
void checkCutTag(CheckedWorld& world, DataFile& file) {
    if (!file.cutTag) {
        return;
    }
    const std::size_t offset = *file.cutTag;
    const std::string_view name = cutTagName(file.input, offset);
    if (name.empty() || name.front() == '/') {
        return;
    }
    std::string message = "soubor skonci uprostred tagu " + inQuotes(name) +
                          ": chybi mu '>'; hra tag zahodi a ani nic za jeho '<' nenacte";
    const std::string_view rest = file.input.substr(offset);
    if (std::count(rest.begin(), rest.end(), '"') % 2 != 0) {
        message += " (asi chybi uvozovka na konci hodnoty, a tak hodnota bere zbytek souboru)";
    }
    addFinding(world.findings, positionAt(file, offset), SEVERITY_ERROR, std::move(message));
    world.findings.back().stopsLoad = true;
}

void load(CheckedWorld& world) {
    DataFile& file = world.file;
    LoadOptions options;
    options.keepRefusedWorld = true;
    options.roomIndex = &world.roomIndex;
    options.observer = [&world, &file](const LoadNote& note) {
        const PlacedTag tag{*note.tag, file};
        // Every other tag is a closing one, and nearly all of them close the element they
        // name: settled before anything else is looked at.
        if (note.event == LoadEvent::CLOSE) {
            if (!closesNamedElement(tag.tag, note)) {
                warnOfClosing(world, tag, note);
            }
            return;
        }
        // The tag of a known element has its bytes checked with its attributes.
        if (note.event == LoadEvent::UNKNOWN_ELEMENT) {
            checkRawText(tag, world.findings);
        }
        if (startsKnownElement(note.event)) {
            recordElement(world, tag, note);
        } else {
            recordPlacement(world, tag, note);
        }
    };
    world.refused =
        !loadWorld(file, world.arena, world.roomList.list(), world.hero, options).hasStart;
    checkCutTag(world, file);
}

}  // namespace

bool loadWorldFile(const std::string& path, CheckedWorld& world) {
    if (!openDataFile(world.file, path)) {
        return false;
    }
    load(world);
    return !world.file.readFailed;
}

void loadWorldStream(std::istream& in, CheckedWorld& world) {
    openDataStream(world.file, in);
    load(world);
}

std::vector<const Room*> roomsInFileOrder(const CheckedWorld& world) {
    // Every room the loader makes goes into the room list, and has its place kept in file order.
    std::vector<const Room*> rooms;
    rooms.reserve(world.rooms.size());
    for (std::size_t i = 0; i < world.rooms.size(); ++i) {
        rooms.push_back(world.rooms[i].record);
    }
    return rooms;
}

TextPosition positionOf(const CheckedWorld& world, const Room* room) {
    const RoomPlace* place = world.rooms.find(room);
    return place == nullptr ? TextPosition{} : positionAt(world.file, place->tag);
}

TextPosition positionOf(const CheckedWorld& world, const Creature* creature) {
    const std::size_t* place = world.creatures.find(creature);
    return place == nullptr ? TextPosition{} : positionAt(world.file, *place);
}

TextPosition positionOf(const CheckedWorld& world, const Item* item) {
    const std::size_t* place = world.items.find(item);
    return place == nullptr ? TextPosition{} : positionAt(world.file, *place);
}

}  // namespace vrdol
