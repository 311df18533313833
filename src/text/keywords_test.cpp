/*
 * Looks words up in a default table, where each entry has an empty text and code 0.
 */
#include "text/keywords.h"

#include <gtest/gtest.h>

namespace vrdol {
namespace {

TEST(LookupKeyword, UnfilledTableKnowsOnlyTheEmptyText) {
    const KeywordTable empty;
    EXPECT_EQ(lookupKeyword(empty, ""), KEYWORD_EMPTY);
    EXPECT_EQ(lookupKeyword(empty, "JDI"), KEYWORD_UNKNOWN);
}

}  // namespace
}  // namespace vrdol
