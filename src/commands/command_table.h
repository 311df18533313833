// The player's command words and the codes the dispatcher routes them by.
#pragma once

#include "text/keywords.h"

namespace vrdol {

inline constexpr KeywordCode CMD_RIGHT_HAND = 1;
inline constexpr KeywordCode CMD_LEFT_HAND = 2;
inline constexpr KeywordCode CMD_USE = 3;
inline constexpr KeywordCode CMD_BODY = 5;
inline constexpr KeywordCode CMD_GO = 10;
inline constexpr KeywordCode CMD_TAKE = 11;
inline constexpr KeywordCode CMD_ATTACK = 13;
inline constexpr KeywordCode CMD_CHARACTER = 14;
inline constexpr KeywordCode CMD_INVENTORY = 15;
inline constexpr KeywordCode CMD_EXAMINE = 16;
inline constexpr KeywordCode CMD_LOOK = 17;
inline constexpr KeywordCode CMD_DROP = 18;
inline constexpr KeywordCode CMD_QUIT = 200;

// The player's 29 command words with their codes, built once at compile time; entry 4 is empty.
const KeywordTable& commandTable();

}  // namespace vrdol
