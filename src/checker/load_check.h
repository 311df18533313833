// Loading a world with the game's own reader and loader, keeping where each record stands in
// the file and what the loader met on the way.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "checker/finding.h"
#include "world/model.h"
#include "world/room_index.h"
#include "xml/tag_reader.h"

namespace vrdol {

// Where the records' tags stand, found again by the record. Only offsets into the file are
// kept, never the tags, and a line and column are worked out only for a finding, so the checker
// needs little more memory and time than the game.
// The places are appended in file order, as the loader makes the records; the world's arena
// hands out rising addresses within each of its blocks, so they fall into a few runs of rising
// addresses, each searched by halves. No allocation per record, and nothing scattered in memory
// while the world loads: the places are kept in chunks of a fixed size, so that a huge world's
// megabytes of them are never copied to grow, and each page is taken once.
template <class Record, class Place>
class PlaceIndex {
  public:
    struct Slot {
        const Record* record = nullptr;
        Place place{};
    };

    // A record added again (at a freed record's address) takes the new place.
    void add(const Record* record, const Place& place) {
        if (size_ == 0 || !std::less<const Record*>()((*this)[size_ - 1].record, record)) {
            runs_.push_back(size_);
        }
        if (size_ % kChunk == 0) {
            chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        }
        chunks_.back()[size_ % kChunk] = {record, place};
        ++size_;
    }

    // The place of `record`, or nullptr when it has none.
    const Place* find(const Record* record) const {
        const std::less<const Record*> before;
        // The later runs first: a record added again stands in a later one.
        for (std::size_t run = runs_.size(); run > 0; --run) {
            const std::size_t first = runs_[run - 1];
            const std::size_t last = run == runs_.size() ? size_ : runs_[run];
            if (before(record, (*this)[first].record) || before((*this)[last - 1].record, record)) {
                continue;
            }
            std::size_t low = first;  // the first slot of the run not before `record`
            std::size_t high = last;
            while (low < high) {
                const std::size_t middle = low + (high - low) / 2;
                if (before((*this)[middle].record, record)) {
                    low = middle + 1;
                } else {
                    high = middle;
                }
            }
            if (low != last && (*this)[low].record == record) {
                return &(*this)[low].place;
            }
        }
        return nullptr;
    }

    // How many places were added, and the one added as number `i` (from 0).
    std::size_t size() const { return size_; }
    const Slot& operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }

  private:
    static constexpr std::size_t kChunk = 4096;

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::size_t size_ = 0;
    std::vector<std::size_t> runs_;  // where each run of rising addresses starts
};

// Where a room's tag stands, and its DOORS attribute (the tag's when it has none): offsets.
struct RoomPlace {
    std::size_t tag = 0;
    std::size_t doors = 0;
};

// What the HERO tags say that the checker reads back after the load; places as offsets.
struct HeroPlace {
    bool present = false;     // the file has a HERO tag
    std::size_t lastTag = 0;  // of the last HERO tag
    bool hasStart = false;    // some HERO tag has a START
    std::size_t start = 0;    // the START that counts: the last one of the last tag with one
    std::string startValue;
    bool hasCurLive = false;  // likewise for CURLIVE
    std::size_t curLive = 0;
};

// The world's room list, never taken apart: every room, and all a room holds, lives in the
// world's arena, which gives their memory back at once, so emptying the list node by node
// would only walk the whole world once more on the way out.
class ArenaRooms {
  public:
    ArenaRooms() : list_() {}
    ArenaRooms(const ArenaRooms&) = delete;
    ArenaRooms& operator=(const ArenaRooms&) = delete;
    ~ArenaRooms() {}  // the list's own destructor is left out on purpose

    RoomList& list() { return list_; }
    const RoomList& list() const { return list_; }

  private:
    union {
        RoomList list_;
    };
};

// A world file loaded exactly as the game loads it. It refers into itself, so it is built in
// place.
struct CheckedWorld {
    CheckedWorld() = default;
    CheckedWorld(const CheckedWorld&) = delete;
    CheckedWorld& operator=(const CheckedWorld&) = delete;

    WorldArena arena;  // the world's records and texts, freed after them
    ArenaRooms roomList;
    Hero hero;
    bool refused = false;  // the game refuses the world: it gives the hero no starting room
    // Where each record's tag stands (records that no list keeps are gone after the load).
    PlaceIndex<Room, RoomPlace> rooms;
    PlaceIndex<Creature, std::size_t> creatures;
    PlaceIndex<Item, std::size_t> items;
    RoomIndex roomIndex;  // the loader's, by which the doors found their targets
    HeroPlace heroPlace;
    std::vector<Finding> findings;  // what the loader met, in file order
    // The file as the reader left it: its bytes (kept by the arena) and the lines found so far,
    // for the positions of the records' places.
    mutable DataFile file;
};

// Loads the world file at `path` into the fresh `world`; false when it cannot be read.
bool loadWorldFile(const std::string& path, CheckedWorld& world);

// Loads a world from `in` into the fresh `world`.
void loadWorldStream(std::istream& in, CheckedWorld& world);

// The rooms of the world in file order (the room list holds them in reverse).
std::vector<const Room*> roomsInFileOrder(const CheckedWorld& world);

// Where a record's tag stands; line 0 when the record has none.
TextPosition positionOf(const CheckedWorld& world, const Room* room);
TextPosition positionOf(const CheckedWorld& world, const Creature* creature);
TextPosition positionOf(const CheckedWorld& world, const Item* item);

}  // namespace vrdol
