#include "our_load.h"

#include "world/loader.h"
#include "world/teardown.h"
#include "xml/tag_reader.h"

namespace vrdol::bench {

bool loadAndRelease(Console& console, std::istream& in) {
    RoomList rooms;
    Hero hero;
    DataFile file;
    openDataStream(file, in);
    const bool loaded = loadWorld(file, rooms, hero).hasStart;
    freeHeroItems(hero);
    freeWorld(console, rooms);
    return loaded;
}

}  // namespace vrdol::bench
