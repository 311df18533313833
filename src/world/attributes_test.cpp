#include "world/attributes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace vrdol {
namespace {

TEST(AttributeTable, CodesAreEntryNumbersAndTheRestStaysEmpty) {
    const KeywordTable& attributes = attributeTable();
    for (std::size_t entry = 1; entry <= kKeywordEntries; ++entry) {
        const KeywordEntry& e = attributes[entry - 1];
        if (entry <= 15) {
            EXPECT_EQ(e.code, entry) << "entry " << entry;
            EXPECT_EQ(lookupKeyword(attributes, e.text), entry) << "entry " << entry;
        } else {
            EXPECT_TRUE(e.text.empty()) << "entry " << entry;
            EXPECT_EQ(e.code, KEYWORD_EMPTY) << "entry " << entry;
        }
    }
}

// The in-place match gives what the table lookup of the upper-cased name gives, for every
// name of the table in three letter cases, and for names that come close to one.
TEST(AttributeCode, MatchesAsTheTableLookupOfTheUpperCasedName) {
    const KeywordTable& table = attributeTable();
    std::vector<std::string> names = {"",        "N",       "NAM",  "NAMES",  "NAME ",   " NAME",
                                      "EX",      "EXPS",    "ENX",  "AGE",    "ATTACKS", "CURLIF",
                                      "N\xC1ME", "n\xE1me", "DOOR", "STARTS", "Z",       "SRT"};
    for (std::size_t i = 0; i < 15; ++i) {
        const std::string upper(table[i].text);
        std::string lower = upper;
        std::string mixed = upper;
        for (std::size_t k = 0; k < upper.size(); ++k) {
            lower[k] = static_cast<char>(upper[k] - 'A' + 'a');
            if (k % 2 == 1) {
                mixed[k] = lower[k];
            }
        }
        names.insert(names.end(), {upper, lower, mixed, upper + "X", upper.substr(1)});
    }
    for (const std::string& name : names) {
        EXPECT_EQ(attributeCode(name), lookupKeyword(table, upcaseText(name)))
            << "[" << name << "]";
    }
}

// The element whose upper-case name is the upper-cased `name`, found by walking the six names.
ElementKind elementByUpperCasedName(std::string_view name) {
    static constexpr std::string_view kNames[] = {"ROOM", "CREATURE", "ITEM",
                                                  "HERO", "DESC",     "WORLD"};
    const std::string upper = upcaseText(name);
    for (std::size_t kind = 0; kind < std::size(kNames); ++kind) {
        if (upper == kNames[kind]) {
            return static_cast<ElementKind>(kind);
        }
    }
    return ELEMENT_UNKNOWN;
}

// What `element` reads for the attribute of `code`: the code when it reads the attribute, else
// KEYWORD_UNKNOWN.
KeywordCode readBy(ElementKind element, KeywordCode code) {
    return attributeUse(element, code) != USE_NONE ? code : KEYWORD_UNKNOWN;
}

// Every name one byte away from a known one: each byte replaced by each of the 256 values (the
// other letter case, the non-letters that differ from a letter only in bit 0x20 or 0x80, such
// as '@', '[', '`', '{' and 0xC1), one more byte of each value, one byte less at either end,
// and the name written twice, which fills a whole word. Every match answers as a walk over the
// upper-case names does, and each element's table as the attribute table says it reads them.
TEST(NameMatch, EveryNameOneByteAwayAnswersAsTheUpperCasedLookup) {
    const KeywordTable& table = attributeTable();
    std::vector<std::string> known = {"ROOM", "CREATURE", "ITEM", "HERO", "DESC", "WORLD"};
    for (std::size_t i = 0; i < 15; ++i) {
        known.emplace_back(table[i].text);
    }
    std::vector<std::string> names;
    for (const std::string& name : known) {
        for (int b = 0; b < 256; ++b) {
            for (std::size_t at = 0; at < name.size(); ++at) {
                std::string changed = name;
                changed[at] = static_cast<char>(b);
                names.push_back(changed);
            }
            names.push_back(name + static_cast<char>(b));
            names.push_back(static_cast<char>(b) + name);
        }
        names.insert(names.end(), {name.substr(1), name.substr(0, name.size() - 1), name + name});
    }
    for (const std::string& name : names) {
        ASSERT_EQ(attributeCode(name), lookupKeyword(table, upcaseText(name)))
            << "[" << name << "]";
        ASSERT_EQ(elementKind(name), elementByUpperCasedName(name)) << "[" << name << "]";
        const KeywordCode code = lookupKeyword(table, upcaseText(name));
        ASSERT_EQ(readAttributeCode<ELEMENT_ROOM>(name), readBy(ELEMENT_ROOM, code)) << name;
        ASSERT_EQ(readAttributeCode<ELEMENT_CREATURE>(name), readBy(ELEMENT_CREATURE, code))
            << name;
        ASSERT_EQ(readAttributeCode<ELEMENT_ITEM>(name), readBy(ELEMENT_ITEM, code)) << name;
        ASSERT_EQ(readAttributeCode<ELEMENT_HERO>(name), readBy(ELEMENT_HERO, code)) << name;
        ASSERT_EQ(isNameAttribute(name), code == ATTR_NAME) << name;
    }
}

TEST(ElementKind, NamesTheSixElementsInAnyLetterCase) {
    const struct {
        const char* name;
        ElementKind kind;
    } cases[] = {
        {"ROOM", ELEMENT_ROOM},         {"room", ELEMENT_ROOM},
        {"Creature", ELEMENT_CREATURE}, {"iTEM", ELEMENT_ITEM},
        {"HERO", ELEMENT_HERO},         {"desc", ELEMENT_DESC},
        {"World", ELEMENT_WORLD},       {"ROOMS", ELEMENT_UNKNOWN},
        {"ROO", ELEMENT_UNKNOWN},       {"ITEM/", ELEMENT_UNKNOWN},
        {"", ELEMENT_UNKNOWN},          {"WORLX", ELEMENT_UNKNOWN},
        {"CREATUR", ELEMENT_UNKNOWN},   {"R\xD3OM", ELEMENT_UNKNOWN},
        {"HEAD", ELEMENT_UNKNOWN},      {"DOOR", ELEMENT_UNKNOWN},
        {"CREATURE ", ELEMENT_UNKNOWN}, {"IT\nM", ELEMENT_UNKNOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elementKind(c.name), c.kind) << "[" << c.name << "]";
    }
}

}  // namespace
}  // namespace vrdol
