/*
 * Maps the words a player can type to command codes through a keyword table built at compile time.
 * Several words may share one code, so the rest of the program deals with commands and not with
 * spellings. A typed word is upper-cased, looked up in the table, and the code found is turned
 * back into a Command.
 */
#include "commands/command_table.h"

#include "text/text.h"

namespace vrdol {

namespace {

// Stores the command as its plain keyword code, the form the table holds; entry numbers count from
// 1, so entry 1 is element 0.
constexpr NumberedKeyword word(std::size_t entry, std::string_view text, Command command) {
    return {entry, text, keywordCode(command)};
}

// Table entry numbers as the players' words are listed; entry 4 stays empty.
constexpr KeywordTable kCommandTable = makeKeywordTable({
    word(1, "JDI", Command::GO),
    word(2, "BEZ", Command::GO),
    word(3, "G", Command::GO),
    word(5, "SEBER", Command::TAKE),
    word(6, "ZVEDNI", Command::TAKE),
    word(7, "T", Command::TAKE),
    word(8, "USE", Command::USE),
    word(9, "U", Command::USE),
    word(10, "UTOC", Command::ATTACK),
    word(11, "ZABIJ", Command::ATTACK),
    word(12, "PAREJ", Command::ATTACK),
    word(13, "A", Command::ATTACK),
    word(14, "KOUKAM", Command::LOOK),
    word(15, "L", Command::LOOK),
    word(16, "CHAR", Command::CHARACTER),
    word(17, "C", Command::CHARACTER),
    word(18, "INV", Command::INVENTORY),
    word(19, "I", Command::INVENTORY),
    word(20, "ZKOUMAT", Command::EXAMINE),
    word(21, "UKAZ", Command::EXAMINE),
    word(22, "E", Command::EXAMINE),
    word(23, "ZAHOD", Command::DROP),
    word(24, "POLOZ", Command::DROP),
    word(25, "P", Command::DROP),
    word(26, "PRAVA", Command::RIGHT_HAND),
    word(27, "LEVA", Command::LEFT_HAND),
    word(28, "TELO", Command::BODY),
    word(29, "POUZIJ", Command::USE),
    word(30, "KONEC", Command::QUIT),
});

}  // namespace

const KeywordTable& commandTable() {
    return kCommandTable;
}

// The table's words are all upper case, so the folding must come first: "Konec" becomes "KONEC"
// and gives QUIT, code 200. Spaces are not trimmed, so "jdi " is UNKNOWN.
Command commandCode(std::string_view word) {
    // Every 8-bit code is a value of Command; the table holds only the named ones.
    return static_cast<Command>(lookupKeyword(kCommandTable, upcaseText(word)));
}

}  // namespace vrdol
