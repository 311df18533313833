// The player's command words and the codes the dispatcher routes them by.
#pragma once

#include <string_view>

#include "text/keywords.h"

namespace vrdol {

// The command codes: the code of each command word, and the lookup's answers for the empty
// word (EMPTY) and for a word that is no command (UNKNOWN).
enum class Command : KeywordCode {
    EMPTY = KEYWORD_EMPTY,
    RIGHT_HAND = 1,
    LEFT_HAND = 2,
    USE = 3,
    BODY = 5,
    GO = 10,
    TAKE = 11,
    ATTACK = 13,
    CHARACTER = 14,
    INVENTORY = 15,
    EXAMINE = 16,
    LOOK = 17,
    DROP = 18,
    QUIT = 200,
    UNKNOWN = KEYWORD_UNKNOWN,
};

// The code a keyword table stores for `command`.
constexpr KeywordCode keywordCode(Command command) {
    return static_cast<KeywordCode>(command);
}

// The player's 29 command words with their codes, built once at compile time; entry 4 is empty.
const KeywordTable& commandTable();

// The command `word` names, in any mix of upper and lower case: its code in the command table
// after upcaseText, so EMPTY for the empty word and UNKNOWN for a word that is no command.
Command commandCode(std::string_view word);

}  // namespace vrdol
