/*
 * Checks keyword lookup on two levels: the raw lookup, which compares text exactly, and
 * commandCode, which folds case before it. The raw cases run against both the command table and
 * the attribute table, so a word of one table is also shown to be unknown in the other. A separate
 * test walks the command table to confirm where its gap is.
 */
#include "commands/command_table.h"

#include <gtest/gtest.h>

#include "world/attributes.h"

namespace vrdol {
namespace {

enum Which { COMMANDS, ATTRIBUTES };

// One lookup: the table to search, the text as given, and the code expected, which is
// KEYWORD_UNKNOWN when nothing matches.
struct LookupCase {
    Which table;
    const char* text;
    KeywordCode code;
};

TEST(LookupKeyword, FindsCodesExactlyAsWritten) {
    const KeywordTable& commands = commandTable();
    const KeywordTable& attributes = attributeTable();
    const LookupCase cases[] = {
        {COMMANDS, "JDI", keywordCode(Command::GO)},
        {COMMANDS, "G", keywordCode(Command::GO)},
        {COMMANDS, "SEBER", keywordCode(Command::TAKE)},
        {COMMANDS, "POUZIJ", keywordCode(Command::USE)},
        {COMMANDS, "PAREJ", keywordCode(Command::ATTACK)},
        {COMMANDS, "TELO", keywordCode(Command::BODY)},
        {COMMANDS, "KONEC", keywordCode(Command::QUIT)},
        // The lookup folds no case: the callers upper-case first.
        {COMMANDS, "jdi", KEYWORD_UNKNOWN},
        {COMMANDS, "Konec", KEYWORD_UNKNOWN},
        // The empty text finds the first unfilled entry, which has code 0.
        {COMMANDS, "", KEYWORD_EMPTY},
        {ATTRIBUTES, "", KEYWORD_EMPTY},
        // The help screen's attack word is none of the table's.
        {COMMANDS, "UTOK", KEYWORD_UNKNOWN},
        {COMMANDS, "JDI ", KEYWORD_UNKNOWN},
        {COMMANDS, " JDI", KEYWORD_UNKNOWN},
        {COMMANDS, "JD", KEYWORD_UNKNOWN},
        {ATTRIBUTES, "NAME", ATTR_NAME},
        {ATTRIBUTES, "DOORS", ATTR_DOORS},
        {ATTRIBUTES, "AGR", ATTR_AGR},
        {ATTRIBUTES, "name", KEYWORD_UNKNOWN},
        // Each table knows only its own words.
        {ATTRIBUTES, "KONEC", KEYWORD_UNKNOWN},
        {COMMANDS, "NAME", KEYWORD_UNKNOWN},
        {COMMANDS, "DESC", KEYWORD_UNKNOWN},
    };
    for (const LookupCase& c : cases) {
        // Picks the table by the case's tag, so one loop and one failure message serve both
        // tables.
        const KeywordTable& table = c.table == COMMANDS ? commands : attributes;
        EXPECT_EQ(lookupKeyword(table, c.text), c.code)
            << "case \"" << c.text << "\" in the "
            << (c.table == COMMANDS ? "command" : "attribute") << " table";
    }
}

TEST(CommandTable, LeavesOnlyTheFourthEntryEmpty) {
    const KeywordTable& commands = commandTable();
    for (std::size_t entry = 1; entry <= kKeywordEntries; ++entry) {
        // Comparing with entry == 4 catches both faults at once: a gap at another entry and a word
        // placed in the fourth. Entries count from 1 and elements from 0, so entry 4 is
        // commands[3].
        EXPECT_EQ(commands[entry - 1].text.empty(), entry == 4) << "entry " << entry;
    }
    EXPECT_EQ(commands[3].code, KEYWORD_EMPTY);
}

// The mixed-case words are found, while "jdi " and "jdi\t" stay unknown: folding changes letters
// and trims nothing.
TEST(CommandCode, FoldsTheCaseOfTheWordOnly) {
    const struct {
        const char* word;
        Command command;
    } cases[] = {
        {"jdi", Command::GO},        {"Konec", Command::QUIT},   {"tElO", Command::BODY},
        {"", Command::EMPTY},        {"utok", Command::UNKNOWN}, {"jdi ", Command::UNKNOWN},
        {"jdi\t", Command::UNKNOWN}, {"name", Command::UNKNOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commandCode(c.word), c.command) << "case \"" << c.word << "\"";
    }
}

}  // namespace
}  // namespace vrdol
