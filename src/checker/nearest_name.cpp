/*
 * Suggests a known name for a misspelt one by counting the byte edits between them. nearestName
 * takes the candidates in order, pays for each from the caller's budget before nearDistance
 * measures it, and keeps the closest. The budget stays lowered after the call, so later calls get
 * what is left.
 */
#include "checker/nearest_name.h"

#include <algorithm>
#include <array>

#include "platform/ascii_case.h"

namespace vrdol {

namespace {

constexpr std::size_t kMaxEdits = 2;

// The edit distance of `a` and `b` when it is at most kMaxEdits, else kMaxEdits + 1: the
// distance table is filled only within kMaxEdits of its diagonal.
std::size_t nearDistance(std::string_view a, std::string_view b) {
    constexpr std::size_t kFar = kMaxEdits + 1;
    // Each insertion or removal changes the length by one, so the distance is at least this
    // difference; past here, the last cell lies within the band.
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > kMaxEdits) {
        return kFar;
    }
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = std::min(j, kFar);
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t from = i > kMaxEdits ? i - kMaxEdits : 1;
        const std::size_t to = std::min(b.size(), i + kMaxEdits);
        // After the swap this row holds older distances; cells outside the band must read as too
        // far, since the next row looks one column past this band's end.
        std::fill(current.begin(), current.end(), kFar);
        current[0] = std::min(i, kFar);
        std::size_t best = current[0];
        for (std::size_t j = from; j <= to; ++j) {
            const std::size_t change =
                previous[j - 1] + (upcaseChar(a[i - 1]) == upcaseChar(b[j - 1]) ? 0 : 1);
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1, kFar});
            best = std::min(best, current[j]);
        }
        // Later rows build on this one and never get smaller.
        if (best >= kFar) {
            return kFar;
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

std::optional<std::string> nearestName(std::string_view name,
                                       const std::vector<std::string_view>& known,
                                       std::size_t& budget) {
    std::optional<std::string> nearest;
    std::size_t nearestDistance = kMaxEdits + 1;
    for (const std::string_view candidate : known) {
        // At most five cells per byte of the name: 6 bytes cost 30. An empty name still costs 1.
        const std::size_t cost = std::max<std::size_t>(1, name.size() * (2 * kMaxEdits + 1));
        if (budget < cost) {
            // Drops even a match already found.
            return std::nullopt;
        }
        budget -= cost;
        const std::size_t distance = nearDistance(name, candidate);
        // Two edits make another word of a short name: they count only from five bytes on.
        const std::size_t allowed = candidate.size() >= 5 ? 2 : candidate.size() >= 2 ? 1 : 0;
        if (distance == 0 || distance > allowed || distance >= nearestDistance) {
            continue;
        }
        nearest = std::string(candidate);
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace vrdol
