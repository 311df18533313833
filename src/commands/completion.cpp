/*
 * Works out what Tab can offer for the text before the cursor. The line is split at spaces as the
 * command reader does it: while the first word is unfinished the command words are offered, and
 * after it the names that fit that command, taken from the hero and the room at that moment. The
 * typed letters do not filter the names here; the result carries all candidates plus the position
 * where the text being completed starts.
 */
#include "commands/completion.h"

#include <string>

#include "commands/command_table.h"
#include "platform/ascii_case.h"

namespace vrdol {

namespace {

// Reads the words from the command table itself, so a word added there is offered without a change
// here.
std::vector<std::string> commandWords() {
    std::vector<std::string> words;
    for (const KeywordEntry& entry : commandTable()) {
        // The table has an unfilled entry; without this test an empty name would be offered as a
        // command.
        if (!entry.text.empty()) {
            std::string word(entry.text);
            for (char& c : word) {
                c = downcaseChar(c);
            }
            words.push_back(std::move(word));
        }
    }
    return words;
}

void addItems(std::vector<std::string>& names, const ItemList& items) {
    for (const Item& item : items) {
        names.emplace_back(item.name);
    }
}

// The names `command` takes in the game as it stands.
std::vector<std::string> namesFor(const Game& game, Command command) {
    std::vector<std::string> names;
    const Hero& hero = game.hero;
    const Room* room = hero.room;
    switch (command) {
        case Command::GO:
            // A hero without a room gets no names from the commands that look in the room.
            if (room != nullptr) {
                for (const Door& door : room->doors) {
                    names.emplace_back(door.name);
                }
            }
            break;
        case Command::EXAMINE:
        case Command::TAKE:
            if (room != nullptr) {
                addItems(names, room->items);
            }
            break;
        case Command::DROP:
            addItems(names, hero.inventory);
            // Dropping also reaches items held in the slots, unlike the equip and use commands
            // below, which offer the inventory alone.
            for (const ItemList& slot : hero.slots) {
                addItems(names, slot);
            }
            break;
        case Command::RIGHT_HAND:
        case Command::LEFT_HAND:
        case Command::BODY:
        case Command::USE:
            addItems(names, hero.inventory);
            break;
        case Command::ATTACK:
            if (room != nullptr) {
                for (const Creature& creature : room->creatures) {
                    names.emplace_back(creature.name);
                }
            }
            break;
        // Commands that take no name, such as LOOK or QUIT, and unknown words leave the list
        // empty.
        default:
            break;
    }
    return names;
}

}  // namespace

Completions completeCommand(const Game& game, std::string_view lineBeforeCursor) {
    // The same split as the command reader's: only the space separates.
    Completions completions;
    const std::size_t wordStart = lineBeforeCursor.find_first_not_of(' ');
    const std::size_t wordEnd = wordStart == std::string_view::npos
                                    ? std::string_view::npos
                                    : lineBeforeCursor.find(' ', wordStart);
    // No space after the first word, or no word at all, means the cursor is still in the command
    // word.
    if (wordEnd == std::string_view::npos) {
        // On a blank line the word starts at the cursor: "" gives 0, and "  zab" gives 2.
        completions.wordStart =
            wordStart == std::string_view::npos ? lineBeforeCursor.size() : wordStart;
        completions.names = commandWords();
        completions.spaceAfterLone = true;
        return completions;
    }
    const std::size_t argumentStart = lineBeforeCursor.find_first_not_of(' ', wordEnd);
    // The argument runs from its first non-space to the cursor, inner spaces included: "zabij
    // velky k" gives 6, not the start of "k". With nothing typed after the spaces it starts at the
    // cursor, so "zabij " gives 6 too.
    completions.wordStart =
        argumentStart == std::string_view::npos ? lineBeforeCursor.size() : argumentStart;
    const std::string_view word = lineBeforeCursor.substr(wordStart, wordEnd - wordStart);
    // Going through commandCode makes short forms and any letter case work: "G" offers the same
    // doors as "jdi".
    completions.names = namesFor(game, commandCode(word));
    return completions;
}

}  // namespace vrdol
