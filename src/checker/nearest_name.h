// The known name an author probably meant when a name matches none: a misspelt attribute,
// element or room.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrdol {

// How many byte comparisons the suggestions of one check may cost in all, so that a file full
// of misspelt doors among many rooms is still checked quickly.
inline constexpr std::size_t kSuggestionBudget = 20'000'000;

// The name of `known` nearest to `name`, compared with a to z folded: 1 edit apart (a byte
// put in, left out or changed) from a known name of 2 bytes or more, 2 edits from one of 5
// bytes or more, and not the same name. The first of equally near names wins; nullopt when none is
// near, or when `budget` (decreased by the bytes compared) runs out.
std::optional<std::string> nearestName(std::string_view name,
                                       const std::vector<std::string_view>& known,
                                       std::size_t& budget);

}  // namespace vrdol
