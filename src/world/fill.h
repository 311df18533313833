// Applying a tag's attributes to a record by the attribute table, inline: the loader fills each
// record where it makes it, with no call for the record or for any of its attributes. Which
// attributes an element reads and how each value is converted come from the attribute table
// alone, looked up at compile time: an attribute costs a test of its name's length, one hash
// of its name's word (none for a length of which the element reads one name) and one switch on
// the slot it picks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "world/attributes.h"
#include "world/doors.h"
#include "world/model.h"
#include "world/numbers.h"
#include "xml/tag_reader.h"

// A step of a fill is inlined into the loop that reads the tags whatever the compiler would
// choose by its size: a call for each attribute costs more than the step itself.
#if defined(__GNUC__) || defined(__clang__)
#define VRDOL_FILL_STEP [[gnu::always_inline]] inline
#else
#define VRDOL_FILL_STEP inline
#endif

namespace vrdol {

namespace fill_steps {

// A numeric or flag value converted as `Use` says: 16-bit signed, 16-bit through the signed
// value (so 0 to 32767), the 8-bit class, or the goal flag (1 for "A" or "a").
template <AttributeUse Use>
VRDOL_FILL_STEP std::int32_t converted(std::string_view value) {
    if constexpr (Use == USE_FLAG) {
        return value.size() == 1 && (value[0] == 'A' || value[0] == 'a') ? 1 : 0;
    } else {
        // One or two digits, most values, fit every field as they stand; three all but the
        // class.
        if (const std::int32_t small = oneOrTwoDigits(value); small >= 0) {
            return small;
        }
        if (const std::int32_t three = threeDigits(value); three >= 0) {
            return Use == USE_CLASS ? std::min(three, 255) : three;
        }
        const std::int16_t number = toNumberOutOfLine(value);
        if constexpr (Use == USE_SIGNED) {
            return number;
        } else if constexpr (Use == USE_UNSIGNED) {
            return std::max<std::int16_t>(number, 0);
        } else {
            static_assert(Use == USE_CLASS, "only numbers and the goal flag are converted");
            return std::clamp<std::int16_t>(number, 0, 255);
        }
    }
}

// The field of `record` that the attribute `Code` sets, by the same name in every record.
template <KeywordCode Code, class Record>
VRDOL_FILL_STEP auto& fieldOf(Record& record) {
    if constexpr (Code == ATTR_NAME) {
        return record.name;
    } else if constexpr (Code == ATTR_MEET) {
        return record.meet;
    } else if constexpr (Code == ATTR_AGR) {
        return record.agr;
    } else if constexpr (Code == ATTR_STR) {
        return record.str;
    } else if constexpr (Code == ATTR_CON) {
        return record.con;
    } else if constexpr (Code == ATTR_LIVE) {
        return record.live;
    } else if constexpr (Code == ATTR_CURLIVE) {
        return record.curLive;
    } else if constexpr (Code == ATTR_ATTACK) {
        return record.attack;
    } else if constexpr (Code == ATTR_DEF) {
        return record.def;
    } else if constexpr (Code == ATTR_PUT) {
        return record.put;
    } else if constexpr (Code == ATTR_EXP) {
        return record.exp;
    } else {
        static_assert(Code == ATTR_END, "every code that sets a field has it named here");
        return record.isEnd;
    }
}

// Sets what the attribute `Code` sets in `record` from `value`, as `Element` reads it: nothing
// when the element reads none, so that the field need not exist then, and nothing for START,
// whose use needs the rooms read so far (fillHero looks the room up).
template <ElementKind Element, KeywordCode Code, class Record>
VRDOL_FILL_STEP void set(Record& record, std::string_view value) {
    constexpr AttributeUse use = attributeUse(Element, Code);
    if constexpr (use == USE_TEXT) {
        fieldOf<Code>(record) = value;
    } else if constexpr (use == USE_DOORS) {
        parseDoors(value, record);
    } else if constexpr (use != USE_NONE && use != USE_START) {
        auto& field = fieldOf<Code>(record);
        field = static_cast<std::remove_reference_t<decltype(field)>>(converted<use>(value));
    }
}

static_assert(attributeUse(ELEMENT_ROOM, ATTR_DOORS) == USE_DOORS);
static_assert(attributeUse(ELEMENT_HERO, ATTR_START) == USE_START);

// Sets what the attribute in slot `Slot` of the table of the `Size`-byte attributes that
// `Element` reads sets, when that is the attribute whose name folds to `word`.
template <ElementKind Element, std::size_t Size, std::size_t Slot, class Record>
VRDOL_FILL_STEP void setFromSlot(Record& record, std::uint64_t word, std::string_view value) {
    constexpr const auto& table = kReadAttributeSlots<Element, Size>;
    if constexpr (table.slots[Slot].size != 0) {
        if (table.holds(Slot, word, Size)) {
            set<Element, table.slots[Slot].code>(record, value);
        }
    }
}

// Sets what the `Size`-byte attribute whose name folds to `word` sets, if `Element` reads it:
// the slot of the word in the table of the element's names of that length leads straight to
// the one attribute it can be.
template <ElementKind Element, std::size_t Size, class Record>
VRDOL_FILL_STEP void applyBySlot(Record& record, std::uint64_t word, std::string_view value) {
    constexpr const auto& table = kReadAttributeSlots<Element, Size>;
    visitIndex<table.slots.size()>(table.slotOf(word), [&]<std::size_t Slot>() {
        setFromSlot<Element, Size, Slot>(record, word, value);
    });
}

// Applies one attribute of the `Element` tag whose name has `Size` bytes to `record`, if the
// element reads it; a length of which it reads one name alone takes no hash.
template <ElementKind Element, std::size_t Size, class Record>
VRDOL_FILL_STEP void applySized(Record& record, const TagAttribute& attribute) {
    constexpr const auto& table = kReadAttributeSlots<Element, Size>;
    if constexpr (table.names() != 0) {
        const std::uint64_t word = foldedWord(nameWord({attribute.name.data(), Size}));
        if constexpr (table.names() == 1) {
            setFromSlot<Element, Size, table.firstHeld()>(record, word, attribute.value);
        } else {
            applyBySlot<Element, Size>(record, word, attribute.value);
        }
    }
}

// Applies one attribute of the `Element` tag to `record`, if the element reads it, by the table
// of the names of its length.
template <ElementKind Element, class Record>
VRDOL_FILL_STEP void apply(Record& record, const TagAttribute& attribute) {
    // Most names have three or four bytes: those lengths are tested first.
    if (attribute.name.size() == 3) {
        return applySized<Element, 3>(record, attribute);
    }
    if (attribute.name.size() == 4) {
        return applySized<Element, 4>(record, attribute);
    }
    visitIndex<kLongestTableName + 1>(attribute.name.size(), [&]<std::size_t Size>() {
        if constexpr (Size >= 5) {
            applySized<Element, Size>(record, attribute);
        }
    });
}

}  // namespace fill_steps

// Applies each attribute of the `Element` tag to `record`, a new record or the hero, in the
// order they stand, as the element reads it: all but START, whose use needs the rooms read so
// far (fillHero looks the room up).
template <ElementKind Element, class Record>
VRDOL_FILL_STEP void fillRecord(Record& record, const AttributeList& attributes) {
    const std::size_t count = std::min(attributes.count, kMaxAttributes);
    std::span<const TagAttribute> rest = std::span(attributes.entries).first(count);
    // Nearly every tag names its element first: that name is taken without the table.
    static_assert(attributeUse(Element, ATTR_NAME) == USE_TEXT);
    if (!rest.empty() && isNameAttribute(rest.front().name)) {
        record.name = rest.front().value;
        rest = rest.subspan(1);
    }
    for (const TagAttribute& attribute : rest) {
        fill_steps::apply<Element>(record, attribute);
    }
}

}  // namespace vrdol
