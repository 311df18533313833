// The attributes of one tag, judged by what the element they stand in does with them.
#include "checker/attribute_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "checker/finding.h"
#include "checker/nearest_name.h"
#include "checker/raw_checks.h"
#include "text/text.h"
#include "world/attributes.h"
#include "world/doors.h"
#include "world/numbers.h"

namespace vrdol {

namespace {

constexpr std::string_view kElementNames[] = {"ROOM", "CREATURE", "ITEM", "HERO", "DESC", "WORLD"};

// NAME="value" as the message shows it: the name upper-cased, the value escaped.
std::string written(const TagAttribute& attribute) {
    return upcaseText(attribute.name) + "=\"" + escaped(attribute.value) + "\"";
}

void warn(std::vector<Finding>& findings, const PlacedTag& tag, const TagAttribute& attribute,
          std::string message) {
    addFinding(findings, tag.positionOf(attribute), SEVERITY_WARNING, std::move(message));
}

void checkUnknown(const PlacedTag& tag, const TagAttribute& attribute,
                  std::vector<Finding>& findings) {
    std::string message = "atribut " + inQuotes(attribute.name) + " hra nezna a preskoci ho";
    const std::string_view name = attribute.name;
    const std::size_t end = name.find_last_not_of(" \t");
    if (end != std::string_view::npos && end + 1 < name.size() &&
        attributeCode(name.substr(0, end + 1)) != KEYWORD_UNKNOWN) {
        message += " (mezera pred '=' patri ke jmenu atributu)";
    } else {
        std::vector<std::string_view> known;
        for (const KeywordEntry& entry : attributeTable()) {
            if (!entry.text.empty()) {
                known.push_back(entry.text);
            }
        }
        std::size_t budget = kSuggestionBudget;
        if (const auto nearest = nearestName(name, known, budget)) {
            message += " (asi melo byt " + *nearest + ")";
        }
    }
    warn(findings, tag, attribute, std::move(message));
}

void checkPut(const PlacedTag& tag, const TagAttribute& attribute, std::int64_t value,
              std::vector<Finding>& findings) {
    if (value >= static_cast<int>(Put::FIXED) && value <= static_cast<int>(Put::DRINK)) {
        return;
    }
    std::string message = written(attribute) + " neni trida 0 az 4; hra ";
    if (value < 0) {
        message += "pouzije 0 a predmet nepujde sebrat";
    } else {
        if (value > 255) {
            message += "pouzije 255 a ";
        }
        message += "predmet necha sebrat a vzit do ruky jako PUT 2, ale ne obleci ani vypit";
    }
    warn(findings, tag, attribute, std::move(message));
}

void checkNumber(const PlacedTag& tag, const TagAttribute& attribute, AttributeUse use,
                 std::vector<Finding>& findings) {
    const WorldNumber number = readWorldNumber(attribute.value);
    if (!number.valid) {
        std::string message = written(attribute) + " neni cislo; hra pouzije 0";
        const std::size_t end = attribute.value.find_last_not_of(' ');
        if (end != std::string::npos && end + 1 < attribute.value.size() &&
            readWorldNumber(std::string_view(attribute.value).substr(0, end + 1)).valid) {
            message += " (za cislem nesmi stat ani mezera)";
        }
        warn(findings, tag, attribute, std::move(message));
        return;
    }
    if (use == USE_CLASS) {
        checkPut(tag, attribute, number.value, findings);
        return;
    }
    const std::int64_t low = use == USE_SIGNED ? INT16_MIN : 0;
    const std::int64_t high = INT16_MAX;
    if (number.value < low || number.value > high) {
        warn(findings, tag, attribute,
             written(attribute) + " je mimo rozsah " + std::to_string(low) + " az " +
                 std::to_string(high) + "; hra pouzije " +
                 std::to_string(std::clamp(number.value, low, high)));
    }
}

void checkFlag(const PlacedTag& tag, const TagAttribute& attribute,
               std::vector<Finding>& findings) {
    if (!attribute.value.empty() && upcaseText(attribute.value) != "A") {
        warn(findings, tag, attribute,
             written(attribute) + ": cilem prvek udela jen hodnota A; hra ho za cil nepovazuje");
    }
}

void checkDoorCount(const PlacedTag& tag, const TagAttribute& attribute,
                    std::vector<Finding>& findings) {
    const std::size_t doors = namedDoorCount(attribute.value);
    if (doors > kMaxDoors) {
        warn(findings, tag, attribute,
             "DOORS uvadi " + std::to_string(doors) + " dveri; hra jich pouzije jen prvnich " +
                 std::to_string(kMaxDoors));
    }
}

// The largest short decimal number an attribute of each use may hold with nothing to say
// about it, or for a use that reads no number one of these.
constexpr std::int32_t kAnyText = -1;  // a text, read as it stands
constexpr std::int32_t kNeverPlain = -2;
constexpr std::int32_t kFlag = -3;
constexpr std::int32_t kDoorList = -4;

constexpr std::int32_t plainLimit(AttributeUse use) {
    switch (use) {
        case USE_TEXT:
        case USE_START:
            return kAnyText;
        case USE_SIGNED:
        case USE_UNSIGNED:
            return INT16_MAX;
        case USE_CLASS:
            return static_cast<std::int32_t>(Put::DRINK);
        case USE_FLAG:
            return kFlag;
        case USE_DOORS:
            return kDoorList;
        case USE_NONE:
            return kNeverPlain;
    }
    return kNeverPlain;
}

// plainLimit of each element's use of each attribute code (the attribute DESC is never plain),
// worked out at compile time: telling an attribute takes one load, not a jump through a table
// of cases that the attributes of a file take in no order a processor foresees.
constexpr auto kPlainLimits = [] {
    std::array<std::array<std::int32_t, kAttributeUses.size()>, ELEMENT_HERO + 1> limits{};
    for (std::size_t element = 0; element < limits.size(); ++element) {
        for (std::size_t code = 0; code < kAttributeUses.size(); ++code) {
            limits[element][code] = code == ATTR_DESC
                                        ? kNeverPlain
                                        : plainLimit(attributeUse(static_cast<ElementKind>(element),
                                                                  static_cast<KeywordCode>(code)));
        }
    }
    return limits;
}();

// True when the element reads the attribute of `code` as it stands in the file, with nothing
// to say about it: a text, a short decimal number inside its field, an END of "A", a DOORS
// naming too few doors to count. Most attributes, settled without building a message.
bool plainAttribute(ElementKind element, KeywordCode code, std::string_view value) {
    if (element > ELEMENT_HERO || code >= kAttributeUses.size()) {
        return false;
    }
    const std::int32_t limit = kPlainLimits[element][code];
    if (limit >= 0) {
        // shortDecimal gives -1 for anything else, which no limit lets pass.
        return static_cast<std::uint32_t>(shortDecimal(value)) <= static_cast<std::uint32_t>(limit);
    }
    if (limit == kAnyText) {
        return true;
    }
    if (limit == kFlag) {
        return value.empty() || value == "A" || value == "a";
    }
    // Door names are separated by spaces: fewer than kMaxDoors spaces, at most kMaxDoors doors.
    return limit == kDoorList &&
           static_cast<std::size_t>(std::count(value.begin(), value.end(), ' ')) < kMaxDoors;
}

void checkAttribute(ElementKind element, const PlacedTag& tag, const TagAttribute& attribute,
                    KeywordCode code, std::vector<Finding>& findings) {
    if (code == KEYWORD_UNKNOWN) {
        checkUnknown(tag, attribute, findings);
        return;
    }
    if (code == ATTR_DESC) {
        warn(findings, tag, attribute,
             "atribut DESC hra nepouziva a preskoci ho; popis se zapisuje prvkem "
             "<DESC TEXT=\"...\"/>");
        return;
    }
    const AttributeUse use = attributeUse(element, code);
    switch (use) {
        case USE_NONE:
            warn(findings, tag, attribute,
                 "atribut " + upcaseText(attribute.name) + " prvek " +
                     std::string(kElementNames[element]) + " nepouziva; hra ho preskoci");
            break;
        case USE_SIGNED:
        case USE_UNSIGNED:
        case USE_CLASS:
            checkNumber(tag, attribute, use, findings);
            break;
        case USE_FLAG:
            checkFlag(tag, attribute, findings);
            break;
        case USE_DOORS:
            checkDoorCount(tag, attribute, findings);
            break;
        case USE_TEXT:
        case USE_START:
            break;
    }
}

// The bytes of one attribute as the reader left them, when they hint at anything.
void checkRaw(const PlacedTag& tag, const TagAttribute& attribute, std::vector<Finding>& findings) {
    if (!plainRawAttribute(tag.file.input, attribute)) {
        checkRawAttribute(tag, attribute, findings);
    }
}

void checkDescAttributes(const PlacedTag& tag, std::vector<Finding>& findings) {
    const AttributeList& list = tag.tag.attributes;
    if (list.count == 0) {
        addFinding(findings, tag.position(), SEVERITY_WARNING,
                   "DESC nema zadny atribut; hra popis nezmeni");
    }
    for (std::size_t i = 0; i < list.count; ++i) {
        checkRaw(tag, list.entries[i], findings);
        if (i > 0) {
            warn(findings, tag, list.entries[i],
                 "DESC pouzije jen svuj prvni atribut; atribut " + inQuotes(list.entries[i].name) +
                     " hra preskoci");
        }
    }
}

}  // namespace

void checkAttributes(ElementKind element, const PlacedTag& tag, std::vector<Finding>& findings) {
    checkRawTagName(tag, findings);
    const AttributeList& list = tag.tag.attributes;
    if (element == ELEMENT_DESC) {
        checkDescAttributes(tag, findings);
    } else {
        // Each attribute's bytes and then its meaning, in one pass over the tag.
        for (std::size_t i = 0; i < list.count; ++i) {
            const TagAttribute& attribute = list.entries[i];
            checkRaw(tag, attribute, findings);
            const KeywordCode code = attributeCode(attribute.name);
            if (!plainAttribute(element, code, attribute.value)) {
                checkAttribute(element, tag, attribute, code, findings);
            }
        }
    }
    if (list.ignored > 0) {
        addFinding(findings, tag.position(), SEVERITY_WARNING,
                   "tag ma vic nez " + std::to_string(kMaxAttributes) +
                       " atributu; hra pouzije jen prvnich " + std::to_string(kMaxAttributes) +
                       " a dalsich " + std::to_string(list.ignored) + " preskoci");
    }
}

std::size_t attributeOffset(const PlacedTag& tag, KeywordCode code) {
    const AttributeList& list = tag.tag.attributes;
    for (std::size_t i = list.count; i > 0; --i) {
        if (attributeCode(list.entries[i - 1].name) == code) {
            return list.entries[i - 1].offset;
        }
    }
    return tag.tag.offset;
}

TextPosition attributePosition(const PlacedTag& tag, KeywordCode code) {
    return positionAt(tag.file, attributeOffset(tag, code));
}

}  // namespace vrdol
