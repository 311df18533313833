#include "world/attributes.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vrdol
