/*
 * Loads a world from memory or from disk and releases it again, both ways sharing one path once
 * the file is open.
 */
#include "our_load.h"

#include "world/arena.h"
#include "world/loader.h"
#include "world/teardown.h"
#include "xml/char_source.h"

namespace vrdol::bench {

namespace {

bool loadOpenAndRelease(Console& console, DataFile& file) {
    WorldArena arena;
    RoomList rooms;
    Hero hero;
    // The answer is held until both releases are done, so a world without a starting room is
    // released too.
    const bool loaded = loadWorld(file, arena, rooms, hero).hasStart;
    freeHeroItems(hero);
    freeWorld(console, rooms);
    return loaded;
}

}  // namespace

bool loadAndRelease(Console& console, std::string_view bytes) {
    DataFile file;
    openDataBytes(file, bytes);
    return loadOpenAndRelease(console, file);
}

bool loadFileAndRelease(Console& console, const std::string& path) {
    DataFile file;
    return openDataFile(file, path) && loadOpenAndRelease(console, file);
}

}  // namespace vrdol::bench
