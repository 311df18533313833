// The tag reader: one pass over the bytes with a pointer that each tag is read through, each
// text handed out as a view where it stands. The common shapes of names and attributes are
// read from windows of 16 bytes, every other shape by the format's every rule. Every scan for
// the byte that ends a text also stops at a CR, so a text is looked at once; only a text that
// runs over a line end is scanned again and joined, into the reader's scratch.
#include "xml/tag_reader.h"

#include <algorithm>
#include <bit>
#include <string>

#include "xml/byte_scan.h"
#include "xml/tag_rules.h"

namespace vrdol {
namespace {

using namespace tag_rules;

// Finds the next "<" from `at` that starts a tag, passing over any other "<" with the
// character after it, and notes the tag's place and the text before it. Returns the place of
// the character after the "<" (line ends passed).
const char* findTagStart(Input input, const char* at, const char* ahead, Tag& tag) {
    for (;;) {
        const char* open = ahead != nullptr ? ahead : findAny<'<'>(at, input.end);
        ahead = nullptr;
        if (open == input.end) {
            return nullptr;
        }
        tag.textFrom = input.offsetOf(at);
        tag.textTo = input.offsetOf(open);
        tag.offset = tag.textTo;
        at = skipLineEnds(open + 1, input.end);
        if (at == input.end) {
            return nullptr;
        }
        if (isA(*at, STARTS_TAG)) {
            return at;
        }
        ++at;
    }
}

// Reads an attribute's value from `from`, just after its opening quote, once a scan from
// there stopped at `stop`: its closing quote, a CR or the end of input. Returns the place
// after the closing quote. A value joined over a line end, when kept as attribute `n`, is
// marked in `list`.
const char* readValue(const char* from, const char* stop, const char* end, std::size_t n,
                      std::string& scratch, TagAttribute& entry, AttributeList& list) {
    if (stop != end && *stop == '"') {
        entry.value = viewOf(from, stop, kValueMax);
        return stop + 1;
    }
    stop = joinUpTo<'"'>(from, stop, end, kValueMax, scratch, entry.value);
    if (stop == end) {
        return nullptr;
    }
    const bool joinedValue = n < kMaxAttributes && entry.value.data() != from;
    list.joinedValues |= static_cast<std::uint16_t>(joinedValue ? 1u << n : 0u);
    return stop + 1;
}

// Reads the attribute whose first character stands at `start` by the format's every rule: the
// name up to "=", then, after whatever stands before the next quote, the value up to the
// quote after it. Returns the place after that quote.
const char* readAnyAttribute(Input input, const char* start, AttributeList& list,
                             TagScratch& scratch) {
    const char* const end = input.end;
    const std::size_t n = list.count;
    const bool kept = n < kMaxAttributes;
    TagAttribute unused;
    std::string drop;
    TagAttribute& entry = kept ? list.entries[n] : unused;
    list.count += kept ? 1 : 0;
    list.ignored += kept ? 0 : 1;
    entry.offset = input.offsetOf(start);
    // The search for "=" starts after the first character, so a first "=" stays in the name.
    const char* equals = findAnyBytewise<'=', '\r'>(start + 1, end);
    if (equals != end && *equals == '=') {
        entry.name = viewOf(start, equals, kAttributeNameMax);
    } else {
        equals = joinUpTo<'='>(start, equals, end, kAttributeNameMax,
                               kept ? scratch.attributeNames[n] : drop, entry.name);
        if (equals == end) {
            return nullptr;
        }
    }
    const char* open = equals + 1;
    if (open == end || *open != '"') {
        open = findAny<'"'>(open, end);
        if (open == end) {
            return nullptr;
        }
    }
    const char* from = open + 1;
    return readValue(from, findAny<'"', '\r'>(from, end), end, n, kept ? scratch.values[n] : drop,
                     entry, list);
}

#if defined(__SSE2__)

// Bit i set when byte i of `bytes` is at most a space (32): a superset of the whitespace.
unsigned bytesUpToSpace(__m128i bytes) {
    const __m128i space = _mm_set1_epi8(' ');
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes, space), space)));
}

// Reads the attribute whose first character stands at `start` as the next entry of `list`,
// when its name and opening quote stand in the 16 bytes there, the quote right after "=", with
// no CR before it: the common shape, whose value is scanned on from where those bytes end.
// Leaves `after` the place after its closing quote; false, reading nothing, for another shape.
bool readCommonAttribute(Input input, const char* start, AttributeList& list, TagScratch& scratch,
                         const char*& after) {
    const __m128i bytes = load16(start);
    // The search for "=" starts after the first character, so a first "=" stays in the name.
    const int name = std::countr_zero(stopBits<'='>(bytes) & ~1u);  // 32 without any "="
    const unsigned quotes = stopBits<'"'>(bytes);
    const unsigned lineEnds = stopBits<'\r'>(bytes);
    if (name > 14 || ((quotes >> (name + 1)) & 1u) == 0 || (lineEnds & ((2u << name) - 1)) != 0) {
        return false;
    }
    const std::size_t n = list.count++;
    TagAttribute& entry = list.entries[n];
    entry.offset = input.offsetOf(start);
    entry.name = {start, static_cast<std::size_t>(name)};
    const char* from = start + name + 2;
    const unsigned valueEnds = (quotes | lineEnds) >> (name + 2);
    const char* stop = valueEnds != 0 ? from + std::countr_zero(valueEnds)
                                      : findAny<'"', '\r'>(start + 16, input.end);
    after = readValue(from, stop, input.end, n, scratch.values[n], entry, list);
    return true;
}

// Reads attributes from `at` for as long as each stands in the common shape, one space before
// it and its name, "=" and opening quote in the 16 bytes from its first character, with no CR
// before that quote: the shape of almost every attribute, read without a step a byte. Returns
// the place after the last one read, where the attributes go on by the format's every rule;
// null at the end of input.
const char* readCommonAttributes(Input input, const char* at, AttributeList& list,
                                 TagScratch& scratch) {
    // An attribute that starts before this place has its 16 bytes in the input.
    const char* const lastStart = input.end - std::min<std::ptrdiff_t>(input.end - input.begin, 16);
    std::size_t n = list.count;
    while (n < kMaxAttributes && at < lastStart && *at == ' ' && !isA(at[1], NO_ATTRIBUTE)) {
        const char* start = at + 1;
        const __m128i bytes = load16(start);
        // The name ends at the first "=" after its first character (so a first "=" stays in
        // it), which must come before any CR; bit 15 stands for neither among 15 bytes.
        const unsigned equals = stopBits<'='>(bytes);
        const unsigned quotes = stopBits<'"'>(bytes);
        const unsigned lineEnds = stopBits<'\r'>(bytes);
        const unsigned name = lowestBit(((equals | lineEnds) & ~1u) | 1u << 15);
        if (name > 14 || ((equals >> name) & 1u) == 0 || ((quotes >> (name + 1)) & 1u) == 0) {
            break;
        }
        TagAttribute& entry = list.entries[n];
        entry.offset = input.offsetOf(start);
        entry.name = {start, static_cast<std::size_t>(name)};
        const char* from = start + name + 2;
        const unsigned valueEnds = (quotes | lineEnds) >> (name + 2);
        if (valueEnds != 0 && from[lowestBit(valueEnds)] == '"') {
            const unsigned length = lowestBit(valueEnds);
            entry.value = {from, length};
            ++n;
            at = from + length + 1;
            continue;
        }
        // A value that runs on past these bytes, or over a line end.
        const char* stop = valueEnds != 0 ? from + lowestBit(valueEnds)
                                          : findAny<'"', '\r'>(start + 16, input.end);
        at = readValue(from, stop, input.end, n, scratch.values[n], entry, list);
        ++n;
        if (at == nullptr) {
            break;
        }
    }
    list.count = n;
    return at;
}

#endif

// Reads the attributes after a tag name that ended at the whitespace at `at`, up to the "/" or
// ">" that ends them, and returns the place of that character. Attributes after the tenth are
// read in full, so the tag still parses, and only counted.
const char* readAttributes(Input input, const char* at, AttributeList& list, TagScratch& scratch) {
    for (;;) {
#if defined(__SSE2__)
        at = readCommonAttributes(input, at, list, scratch);
        if (at == nullptr || (at != input.end && (*at == '/' || *at == '>'))) {
            return at;
        }
#endif
        // Whitespace and line ends between attributes are passed alike.
        while (at < input.end && isA(*at, SPACE)) {
            ++at;
        }
        if (at == input.end) {
            return nullptr;
        }
        if (*at == '/' || *at == '>') {
            return at;
        }
#if defined(__SSE2__)
        if (list.count < kMaxAttributes && input.end - at >= 16) {
            if (readCommonAttribute(input, at, list, scratch, at)) {
                if (at == nullptr) {
                    return nullptr;
                }
                continue;
            }
        }
#endif
        at = readAnyAttribute(input, at, list, scratch);
        if (at == nullptr) {
            return nullptr;
        }
    }
}

// Reads the rest of a tag from the whitespace or ">" at `nameEnd` that ended its name, and
// returns the place after it. A malformed self-closing tag gives null with `file.malformed`
// set and the reader's place after the character that stood where its ">" belongs.
const char* readTagEnd(DataFile& file, Input input, const char* nameEnd, Tag& tag) {
    if (*nameEnd == '>') {
        tag.kind = TagKind::OPEN;
        return nameEnd + 1;
    }
    const char* stop = readAttributes(input, nameEnd, tag.attributes, file.scratch);
    if (stop == nullptr) {
        return nullptr;
    }
    if (*stop == '>') {
        tag.kind = TagKind::OPEN;
        return stop + 1;
    }
    const char* afterSlash = skipLineEnds(stop + 1, input.end);
    if (afterSlash == input.end) {
        return nullptr;
    }
    if (*afterSlash != '>') {
        file.malformed = true;
        file.at = input.offsetOf(afterSlash + 1);
        return nullptr;
    }
    tag.kind = TagKind::EMPTY;
    return afterSlash + 1;
}

#if defined(__SSE2__)

// Reads the name of a tag whose first character after "<" stands at `first`, when it ends in
// the 16 `bytes` there or at the byte after them, with no CR in it: an opening or
// self-closing tag's name at whitespace or ">", a closing tag's name at ">". Returns the place
// of that end, or null, reading nothing, for any other name.
const char* readNameInSight(__m128i bytes, const char* first, Tag& tag) {
    // Bit 16 stands for the byte after these bytes.
    constexpr unsigned kAfterBytes = 1u << 16;
    if (*first == '/') {
        const unsigned end = lowestBit((stopBits<'>', '\r'>(bytes) & ~1u) | kAfterBytes);
        if (first[end] != '>') {
            return nullptr;
        }
        tag.name = {first + 1, static_cast<std::size_t>(end - 1)};
        return first + end;
    }
    // Every byte that can end the name is one of these; the first character, a letter or
    // digit, is none of them.
    const unsigned end = lowestBit(bytesUpToSpace(bytes) | stopBits<'>'>(bytes) | kAfterBytes);
    if (!isA(first[end], ENDS_NAME) || first[end] == '\r') {
        return nullptr;
    }
    tag.name = {first, static_cast<std::size_t>(end)};
    return first + end;
}

#endif

// Reads the rest of a tag whose first character after "<", a letter, digit or "/", stands at
// `first`, and returns the place after it, with `ahead` the first "<" after the tag's "<" when
// one was looked for ahead of the tag's end: it is the next tag's "<" when it stands after that
// end. Null at the end of input, or at a malformed self-closing tag.
const char* readTagFrom(DataFile& file, Input input, const char* first, Tag& tag,
                        const char*& ahead) {
    const char* nameEnd = nullptr;
#if defined(__SSE2__)
    if (input.end - first > 16) {
        const __m128i bytes = load16(first);
        nameEnd = readNameInSight(bytes, first, tag);
        if (nameEnd != nullptr && *first == '/') {
            // A closing tag is short: the next "<" mostly stands in the same bytes.
            const unsigned later = stopBits<'<'>(bytes) & (~1u << (nameEnd - first));
            ahead = later != 0 ? first + lowestBit(later) : nullptr;
            tag.kind = TagKind::CLOSE;
            return nameEnd + 1;
        }
    }
#endif
    // Looked for from the tag's start, so that the next call need not wait for this tag's end.
    ahead = findAhead<'<'>(first, input.end);
    if (nameEnd == nullptr) {
        if (*first == '/') {
            const char* after = readClosingName(input, first + 1, tag, file.scratch.name);
            tag.kind = after != nullptr ? TagKind::CLOSE : tag.kind;
            return after;
        }
        nameEnd = readName(input, first, tag, file.scratch.name);
        if (nameEnd == nullptr) {
            return nullptr;
        }
    }
    return readTagEnd(file, input, nameEnd, tag);
}

}  // namespace

bool readTag(DataFile& file, Tag& tag) {
    file.malformed = false;
    file.cutTag.reset();
    tag.name = {};
    tag.attributes.count = 0;
    tag.attributes.ignored = 0;
    tag.attributes.joinedValues = 0;
    const Input input{file.input.data(), file.input.data() + file.input.size()};
    const char* ahead = file.tagAhead != kNoTagAhead ? input.begin + file.tagAhead : nullptr;
    file.tagAhead = kNoTagAhead;
    const char* first = findTagStart(input, input.begin + file.at, ahead, tag);
    if (first == nullptr) {
        file.moreInput = false;
        file.at = file.input.size();
        return false;
    }
    const char* next = nullptr;
    const char* after = readTagFrom(file, input, first, tag, next);
    if (after != nullptr) {
        file.at = input.offsetOf(after);
        file.tagAhead = next != nullptr && next >= after ? input.offsetOf(next) : kNoTagAhead;
        return true;
    }
    if (file.malformed) {
        return false;
    }
    file.cutTag = tag.offset;
    file.moreInput = false;
    file.at = file.input.size();
    return false;
}

std::string_view tagText(DataFile& file, const Tag& tag) {
    const char* bytes = file.input.data();
    return joined(bytes + tag.textFrom, bytes + tag.textTo, kTextMax, file.scratch.text);
}

}  // namespace vrdol
