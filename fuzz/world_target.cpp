// Fuzz target: arbitrary bytes as a world file, read by the tag reader alone, then loaded and
// released again. A refused world must leave nothing behind; a loaded one must be whole; the
// teardown must release every record; the screen must show no control byte.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "checks.h"
#include "fake_console.h"
#include "shell/load_screen.h"
#include "world/loader.h"
#include "world/teardown.h"
#include "xml/memory_stream.h"

namespace vrdol::fuzz {

namespace {

// The tag stream: every tag within the limits, progress on every tag, and once the input is
// exhausted every later call reports the end again.
void readEveryTag(std::string_view bytes) {
    MemoryStream stream(bytes);
    DataFile file;
    openDataStream(file, stream);
    Tag tag;
    std::size_t tags = 0;
    while (readTag(file, tag)) {
        checkTagLimits(file, tag);
        ++tags;
        // Every tag takes at least its "<" and the character after it.
        require(tags * 2 <= bytes.size(), "more tags than the input can hold");
    }
    if (!file.malformed) {
        require(!readTag(file, tag) && !file.moreInput, "the end of input is not final");
    }
}

// What the observer saw of the rooms and creatures that went into the world.
struct Seen {
    long rooms = 0;
    long creaturesInRooms = 0;
};

LoadOptions observing(Console& console, Seen& seen, bool keepRefusedWorld) {
    LoadOptions options;
    options.keepRefusedWorld = keepRefusedWorld;
    options.observer = [&console, &seen](const LoadNote& note) {
        require(note.tag != nullptr, "a load note without its tag");
        showLoadProgress(console, note);
        if (note.event == LoadEvent::ROOM) {
            ++seen.rooms;
        } else if (note.event == LoadEvent::CREATURE) {
            ++seen.creaturesInRooms;
        } else if (note.event == LoadEvent::CREATURE_OUTSIDE_ROOM) {
            --seen.creaturesInRooms;
        }
    };
    return options;
}

// Loads the bytes; returns whether the world was taken.
bool load(Game& game, std::string_view bytes, bool keepRefusedWorld) {
    MemoryStream stream(bytes);
    DataFile file;
    openDataStream(file, stream);
    Seen seen;
    const bool loaded = loadWorld(file, game.arena, game.roomList, game.hero,
                                  observing(game.console, seen, keepRefusedWorld))
                            .hasStart;
    if (!loaded && !keepRefusedWorld) {
        checkReleased(game);
        return false;
    }
    checkWorld(game);
    long rooms = 0;
    long creatures = 0;
    for (const Room& room : game.roomList) {
        ++rooms;
        creatures += std::distance(room.creatures.begin(), room.creatures.end());
    }
    require(rooms == seen.rooms, "a ROOM element is missing from the room list");
    require(creatures == seen.creaturesInRooms, "a creature in a room went missing");
    if (loaded) {
        require(game.hero.room != nullptr, "a loaded world without a starting room");
        for (const Room& room : game.roomList) {
            for (const Door& door : room.doors) {
                require(door.target != nullptr, "a door of a loaded world leads nowhere");
            }
        }
    }
    freeHeroItems(game.hero);
    const Released released = freeWorld(game.console, game.roomList);
    require(static_cast<long>(released.rooms) == rooms &&
                static_cast<long>(released.creatures) == creatures,
            "the teardown released other records than the world held");
    checkReleased(game);
    return loaded;
}

}  // namespace

}  // namespace vrdol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vrdol;
    using namespace vrdol::fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readEveryTag(bytes);

    FakeConsole console;
    Game game(console);
    // A refused world is loaded once more and kept, so that its teardown is checked too.
    if (!load(game, bytes, false)) {
        load(game, bytes, true);
    }
    checkTranscript(console.transcript);
    return 0;
}
