// The loaded world as a whole: where the hero starts, where the doors lead, which rooms and
// goals the player can reach.
#include "checker/world_checks.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "checker/attribute_checks.h"
#include "checker/fights.h"
#include "checker/names.h"
#include "checker/nearest_name.h"
#include "platform/ascii_case.h"
#include "text/text.h"
#include "world/attributes.h"
#include "world/prefetch.h"
#include "world/room_index.h"

namespace vrdol {

namespace {

constexpr TextPosition kFileStart{1, 1};

const Room* roomNamed(const CheckedWorld& world, std::string_view name) {
    for (const Room& room : world.roomList) {
        if (sameName(room.name, name)) {
            return &room;
        }
    }
    return nullptr;
}

// The room names a misspelt door or START is held against, with what comparing may cost.
struct RoomNames {
    const std::vector<const Room*>& rooms;  // in file order
    std::vector<std::string_view> names;    // theirs, gathered for the first suggestion
    std::size_t budget = kSuggestionBudget;
    std::unordered_map<std::string, std::optional<std::string>> asked;  // by the name asked
};

// " (asi melo byt 'Zbrojnice')" when a room's name is near `name`, else nothing.
std::string roomSuggestion(RoomNames& known, std::string_view name) {
    auto asked = known.asked.find(std::string(name));
    if (asked == known.asked.end()) {
        if (known.names.empty()) {
            for (const Room* room : known.rooms) {
                known.names.push_back(room->name);
            }
        }
        asked = known.asked.emplace(name, nearestName(name, known.names, known.budget)).first;
    }
    return asked->second ? " (asi melo byt " + inQuotes(*asked->second) + ")" : std::string();
}

void checkStart(const CheckedWorld& world, RoomNames& known, std::vector<Finding>& findings) {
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
    const HeroPlace& hero = world.heroPlace;
    const std::int16_t life = world.hero.curLive;
    if (!hero.present || life > 0) {
        return;
    }
    const std::string consequence =
        "nahrana hra (volba 2 v menu) tak zacne se zivotem " + std::to_string(life) +
        " a skonci po prvnim tahu bez jedineho slova; nove hry se to netyka, ta zacina s plnym "
        "zivotem (LIVE)";
    if (hero.hasCurLive) {
        addFinding(findings, positionAt(world.file, hero.curLive), SEVERITY_WARNING,
                   "CURLIVE hrdiny neni vetsi nez 0; " + consequence);
    } else {
        addFinding(findings, positionAt(world.file, hero.lastTag), SEVERITY_WARNING,
                   "HERO nema atribut CURLIVE; " + consequence);
    }
}

void checkRoomDoors(const CheckedWorld& world, const Room& room, RoomNames& known,
                    std::vector<Finding>& findings) {
    for (const Door& door : room.doors) {
        if (door.target == nullptr || doorFindsRoom(door, world.roomIndex)) {
            continue;
        }
        const std::string what =
            door.name.empty()
                ? std::string(
                      "dvere s prazdnym jmenem (DOORS je prazdne, nebo zacina ci konci "
                      "mezerou)")
                : "dvere " + inQuotes(door.name) + " vedou do mistnosti, ktera neexistuje";
        const RoomPlace* place = world.rooms.find(&room);
        addFinding(findings,
                   place == nullptr ? TextPosition{} : positionAt(world.file, place->doors),
                   SEVERITY_ERROR,
                   what + "; hra je povede do prvni mistnosti souboru " +
                       inQuotes(door.target->name) + roomSuggestion(known, door.name));
    }
}

// The doors that lead to no room, `rooms` in file order; each room is asked for from the
// memory a few rooms ahead, and its doors a few rooms after that.
void checkDoors(const CheckedWorld& world, const std::vector<const Room*>& rooms, RoomNames& known,
                std::vector<Finding>& findings) {
    constexpr std::size_t kRoomAhead = 8;
    constexpr std::size_t kDoorsAhead = 4;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i + kRoomAhead < rooms.size()) {
            prefetchWhole(rooms[i + kRoomAhead]);
        }
        if (i + kDoorsAhead < rooms.size()) {
            prefetch(rooms[i + kDoorsAhead]->doors.data());  // the first; the rest follow it
        }
        checkRoomDoors(world, *rooms[i], known, findings);
    }
}

// Rooms of one name: doors lead only to the one that stands last in the file, the one the
// index gives for the name. The rooms, their names and the index's slots and names are far
// beyond the cache in a large world, so each is asked for some rooms ahead of its lookup.
void checkDuplicateNames(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                         std::vector<Finding>& findings) {
    constexpr std::size_t kRoomAhead = 32;
    constexpr std::size_t kSlotAhead = 16;
    constexpr std::size_t kNameAhead = 8;
    const RoomIndex& index = world.roomIndex;
    const std::size_t count = rooms.size();
    // The hashes of the names of the next kSlotAhead rooms, by their place modulo kSlotAhead.
    std::array<std::size_t, kSlotAhead> hashes{};
    const auto hashAhead = [&](std::size_t i) {
        hashes[i % kSlotAhead] = roomNameHash(rooms[i]->name);
        prefetchLookup(index, hashes[i % kSlotAhead], LookupStep::SLOT);
    };
    for (std::size_t i = 0; i < std::min(count, kSlotAhead); ++i) {
        hashAhead(i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kRoomAhead < count) {
            prefetch(rooms[i + kRoomAhead]);  // its name's view is on the record's first line
        }
        if (i + kSlotAhead + kNameAhead < count) {
            prefetch(rooms[i + kSlotAhead + kNameAhead]->name.data());
        }
        if (i + kNameAhead < count) {
            prefetchLookup(index, hashes[(i + kNameAhead) % kSlotAhead], LookupStep::NAME);
        }
        const Room* room = rooms[i];
        const Room* last = findIndexedRoom(index, room->name, hashes[i % kSlotAhead]);
        if (i + kSlotAhead < count) {
            hashAhead(i + kSlotAhead);
        }
        if (last == room) {
            continue;
        }
        addFinding(findings, positionOf(world, room), SEVERITY_WARNING,
                   "mistnost " + inQuotes(room->name) + " ma stejne jmeno jako mistnost na " +
                       "radku " + lineOf(positionOf(world, last)) +
                       "; dvere vedou jen do te pozdejsi");
    }
}

// The rooms a player can be in (ROOM_REACHED), and those among them entered through a door.
RoomSet reachFrom(const Room& start, std::size_t rooms) {
    RoomSet reach(rooms);
    // Breadth first, in the order the rooms are found: each room is asked for from the memory
    // when it is found, its doors a few rooms before they are read, and the marks of the rooms
    // they lead to a few rooms before those are marked, so the walk seldom waits for a room or
    // a mark far away in a large world.
    constexpr std::size_t kRoomAhead = 16;
    constexpr std::size_t kDoorsAhead = 8;
    constexpr std::size_t kMarksAhead = 4;
    std::vector<const Room*> found{&start};
    reach.marksOf(&start) |= ROOM_REACHED;
    for (std::size_t next = 0; next < found.size(); ++next) {
        if (next + kRoomAhead < found.size()) {
            prefetchWhole(found[next + kRoomAhead]);
        }
        if (next + kDoorsAhead < found.size()) {
            for (const Door& door : found[next + kDoorsAhead]->doors) {
                prefetch(&door);
            }
        }
        if (next + kMarksAhead < found.size()) {
            for (const Door& door : found[next + kMarksAhead]->doors) {
                reach.prefetch(door.target);
            }
        }
        for (const Door& door : found[next]->doors) {
            if (door.target == nullptr) {
                continue;
            }
            std::uint8_t& marks = reach.marksOf(door.target);
            marks |= ROOM_ENTERED_BY_DOOR;
            if ((marks & ROOM_REACHED) == 0) {
                marks |= ROOM_REACHED;
                found.push_back(door.target);
            }
        }
    }
    return reach;
}

// The marks of each of `rooms`, in their order: one pass over the set, each place asked for
// some rooms ahead, instead of a lookup far away in memory for every question about a room.
std::vector<std::uint8_t> marksInOrder(const RoomSet& reach,
                                       const std::vector<const Room*>& rooms) {
    constexpr std::size_t kAhead = 16;
    std::vector<std::uint8_t> marks(rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i + kAhead < rooms.size()) {
            reach.prefetch(rooms[i + kAhead]);
        }
        marks[i] = reach.marks(rooms[i]);
    }
    return marks;
}

void checkReach(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                const std::vector<std::uint8_t>& marks, std::vector<Finding>& findings) {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if ((marks[i] & ROOM_REACHED) == 0) {
            addFinding(findings, positionOf(world, rooms[i]), SEVERITY_WARNING,
                       "do mistnosti " + inQuotes(rooms[i]->name) + " se hrac od startu nedostane");
        }
    }
}

void checkGoalItem(const CheckedWorld& world, const Item& item, bool reachable,
                   std::string_view where, FightSurvey& survey, std::vector<Finding>& findings) {
    surveyItem(item, survey);
    if (!item.isEnd) {
        return;
    }
    const std::string subject = "cilovy predmet " + inQuotes(item.name);
    if (item.put == Put::FIXED) {
        addFinding(findings, positionOf(world, &item), SEVERITY_WARNING,
                   subject + " nejde sebrat (PUT 0); hra jeho sebrani za vyhru nikdy neuzna");
    } else if (!reachable) {
        addFinding(findings, positionOf(world, &item), SEVERITY_WARNING,
                   subject + " " + std::string(where) + ", kam se hrac nedostane");
    }
}

// Every goal the player cannot reach; none at all is a finding of its own. `marks` holds the
// rooms' marks in their order, or is nullptr when the world has no start. The same walk over
// the records surveys the fights; each room is asked for a few rooms ahead of it.
void checkGoals(const CheckedWorld& world, const std::vector<const Room*>& rooms,
                const std::vector<std::uint8_t>* marks, FightSurvey& survey,
                std::vector<Finding>& findings) {
    constexpr std::size_t kRoomAhead = 8;
    std::vector<Finding> unreachable;
    bool anyGoal = false;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i + kRoomAhead < rooms.size()) {
            prefetchWhole(rooms[i + kRoomAhead]);
        }
        const Room* room = rooms[i];
        const bool roomReached = marks == nullptr || ((*marks)[i] & ROOM_REACHED) != 0;
        anyGoal = anyGoal || room->isEnd;
        if (room->isEnd && marks != nullptr && ((*marks)[i] & ROOM_ENTERED_BY_DOOR) == 0) {
            addFinding(unreachable, positionOf(world, room), SEVERITY_WARNING,
                       "cilova mistnost " + inQuotes(room->name) +
                           " je nedosazitelna: vyhru prinese jen vstup dvermi a zadne dvere z "
                           "mist, kam se hrac dostane, do ni nevedou");
        }
        for (const Item& item : room->items) {
            anyGoal = anyGoal || item.isEnd;
            checkGoalItem(world, item, roomReached, "lezi v mistnosti", survey, unreachable);
        }
        for (const Creature& creature : room->creatures) {
            // A creature the player never meets has its own finding already.
            if (roomReached) {
                surveyCreature(creature, survey);
            }
            anyGoal = anyGoal || creature.isEnd;
            if (creature.isEnd && !roomReached) {
                addFinding(unreachable, positionOf(world, &creature), SEVERITY_WARNING,
                           "cilova potvora " + inQuotes(creature.name) +
                               " je v mistnosti, kam se hrac nedostane");
            }
            for (const Item& item : creature.loot) {
                anyGoal = anyGoal || item.isEnd;
                checkGoalItem(world, item, roomReached, "nese potvora v mistnosti", survey,
                              unreachable);
            }
        }
    }
    for (const Item& item : world.hero.inventory) {
        anyGoal = anyGoal || item.isEnd;
        checkGoalItem(world, item, true, "", survey, unreachable);
    }
    if (!anyGoal) {
        addFinding(findings, kFileStart, SEVERITY_WARNING,
                   "svet nema zadny cil (END=\"A\" u mistnosti, potvory ani predmetu); hru pujde "
                   "jen prohrat nebo ukoncit");
    }
    findings.insert(findings.end(), unreachable.begin(), unreachable.end());
}

}  // namespace

RoomSet reachableRooms(const CheckedWorld& world) {
    const Room* start = world.hero.room;
    return start == nullptr ? RoomSet{} : reachFrom(*start, 0);
}

std::vector<const Room*> roomsInFileOrder(const CheckedWorld& world) {
    // Every room the loader makes goes into the room list, and has its place kept in file order.
    std::vector<const Room*> rooms;
    rooms.reserve(world.rooms.slots.size());
    for (const auto& slot : world.rooms.slots) {
        rooms.push_back(slot.record);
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

void checkWorldShape(const CheckedWorld& world, std::vector<Finding>& findings) {
    const std::vector<const Room*> rooms = roomsInFileOrder(world);
    RoomNames known{rooms, {}, kSuggestionBudget, {}};
    checkStart(world, known, findings);
    checkCurrentLife(world, findings);
    checkDoors(world, rooms, known, findings);
    checkDuplicateNames(world, rooms, findings);
    const Room* start = world.hero.room;
    std::vector<std::uint8_t> marks;
    if (start != nullptr) {
        RoomSet rs = reachFrom(*start, rooms.size());
        marks = marksInOrder(rs, rooms);
        checkReach(world, rooms, marks, findings);
    }
    FightSurvey survey;
    checkGoals(world, rooms, start != nullptr ? &marks : nullptr, survey, findings);
    checkFights(world, survey, findings);
}

std::vector<Finding> checkWorld(const CheckedWorld& world) {
    std::vector<Finding> findings = world.findings;
    std::vector<Finding> shape;
    checkWorldShape(world, shape);
    // What the world as a whole lacks may lack only because the rest of the file was not read.
    const auto stop = std::find_if(findings.begin(), findings.end(),
                                   [](const Finding& finding) { return finding.stopsLoad; });
    if (stop != findings.end()) {
        for (Finding& finding : shape) {
            finding.message += " (mozna jen nasledek toho, ze hra prestala soubor cist na radku " +
                               lineOf(stop->position) + ")";
        }
    }
    findings.insert(findings.end(), shape.begin(), shape.end());
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.position.line != b.position.line ? a.position.line < b.position.line
                                                  : a.position.column < b.position.column;
    });
    // The cause before its consequences.
    std::stable_partition(findings.begin(), findings.end(),
                          [](const Finding& finding) { return finding.stopsLoad; });
    return findings;
}

std::string formatFinding(std::string_view file, const Finding& finding) {
    return std::string(file) + ":" + std::to_string(finding.position.line) + ":" +
           std::to_string(finding.position.column) + ": " +
           (finding.severity == SEVERITY_ERROR ? "error" : "warning") + ": " + finding.message;
}

}  // namespace vrdol
