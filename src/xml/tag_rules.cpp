// The parts of a tag read a byte at a time, and texts joined over line ends: every scan here
// stops at a CR as well, so a text is looked at once, and only a text that runs over a line
// end is scanned again and joined.
#include "xml/tag_rules.h"

#include "xml/byte_scan.h"

namespace vrdol::tag_rules {

namespace {

// The end of a tag name that runs over a line end, from the CR at `at`: the whitespace or ">"
// that ends it, or `end`.
const char* findNameEndOverLineEnds(const char* at, const char* end) {
    while (at < end && !(*at == ' ' || *at == '>' || *at == '\n' || *at == '\t')) {
        // A CR is a line end, and so is a LF right after it: the name runs on over them.
        if (*at == '\r' && at + 1 < end && at[1] == '\n') {
            ++at;
        }
        ++at;
    }
    return at;
}

}  // namespace

std::string_view joined(const char* from, const char* to, std::size_t limit, std::string& scratch) {
    const char* reach = from + std::min(static_cast<std::size_t>(to - from), limit);
    if (findAny<'\r'>(from, reach) == reach) {
        return {from, static_cast<std::size_t>(reach - from)};
    }
    scratch.clear();
    for (const char* at = from; at < to && scratch.size() < limit; ++at) {
        if (*at == '\r') {
            if (at + 1 < to && at[1] == '\n') {
                ++at;
            }
        } else {
            scratch += *at;
        }
    }
    return scratch;
}

const char* readClosingName(Input input, const char* at, Tag& tag, std::string& scratch) {
    const char* found = findAny<'>', '\r'>(at, input.end);
    if (found != input.end && *found == '>') {
        tag.name = viewOf(at, found, kClosingNameMax);
    } else {
        found = joinUpTo<'>'>(at, found, input.end, kClosingNameMax, scratch, tag.name);
        if (found == input.end) {
            return nullptr;
        }
    }
    return found + 1;
}

const char* readName(Input input, const char* start, Tag& tag, std::string& scratch) {
    const char* at = start + 1;
    while (at < input.end && !isA(*at, ENDS_NAME)) {
        ++at;
    }
    if (at == input.end) {
        return nullptr;
    }
    if (*at != '\r') {
        tag.name = viewOf(start, at, kTagNameMax);
        return at;
    }
    at = findNameEndOverLineEnds(at, input.end);
    if (at == input.end) {
        return nullptr;
    }
    tag.name = joined(start, at, kTagNameMax, scratch);
    return at;
}

}  // namespace vrdol::tag_rules
