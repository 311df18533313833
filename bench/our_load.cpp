#include "our_load.h"

#include "world/game.h"
#include "world/loader.h"
#include "world/teardown.h"
#include "xml/tag_reader.h"

namespace vrdol::bench {

bool loadAndRelease(Console& console, std::istream& in) {
    Game game(console);
    openDataStream(game.worldFile, in);
    const bool loaded = loadWorld(game) && game.hero.room != nullptr;
    freeHeroItems(game.hero);
    freeWorld(console, game.roomList);
    return loaded;
}

}  // namespace vrdol::bench
