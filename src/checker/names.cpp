// Names as the player meets them: a name is typed after a command word and matched with only
// the letters a to z folded, so some names can be written in a file but never typed or matched.
#include "checker/names.h"

#include <cstdint>
#include <cstring>

#include "checker/attribute_checks.h"
#include "checker/finding.h"
#include "text/text.h"
#include "world/attributes.h"

namespace vrdol {

namespace {

bool isControl(unsigned char c) {
    return c < 32 || c == 127;
}

// True when every byte of `name` is printable ASCII, a space included: most names. Eight
// bytes at a time where it has them: a word is spoilt by a byte from 128 on (its top bit), one
// below 32 (subtracting 32 from it borrows into its top bit), or 127 (zero once 127 is taken
// away by exclusive or, and then borrowing likewise).
bool printableAscii(std::string_view name) {
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101ULL;
    constexpr std::uint64_t kTops = kOnes * 0x80;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= name.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, sizeof word);
        const std::uint64_t below32 = (word - kOnes * 32) & ~word & kTops;
        const std::uint64_t del = word ^ (kOnes * 127);
        const std::uint64_t is127 = (del - kOnes) & ~del & kTops;
        if (((word & kTops) | below32 | is127) != 0) {
            return false;
        }
    }
    for (; at < name.size(); ++at) {
        // Bytes below 32 wrap round to the top, as do 127 and the bytes from 128 on.
        if (static_cast<unsigned char>(static_cast<unsigned char>(name[at]) - 32) >= 127 - 32) {
            return false;
        }
    }
    return true;
}

// Warns of the bytes in a typed name that a player cannot type, or type in another case, at
// the position `where()` gives, which is worked out only for a finding.
template <class Where>
void checkTypedName(std::string_view what, std::string_view name, const Where& where,
                    std::vector<Finding>& findings) {
    if (printableAscii(name)) {
        return;  // the common case, settled in one pass
    }
    bool control = false;
    bool beyondAscii = false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        control = control || isControl(byte);
        beyondAscii = beyondAscii || byte >= 128;
    }
    const std::string subject = std::string(what) + " " + inQuotes(name);
    const TextPosition position = where();
    if (control) {
        addFinding(findings, position, SEVERITY_WARNING,
                   subject + " obsahuje ridici znak; hrac ho v prikazu nenapise");
    }
    if (beyondAscii) {
        addFinding(findings, position, SEVERITY_WARNING,
                   subject +
                       " obsahuje znak mimo ASCII; hrac ho nemusi umet napsat v kodovani "
                       "souboru a hra u nej velka a mala pismena rozlisuje (sjednocuje jen a az "
                       "z), takze ho hrac musi napsat presne tak, jak stoji v souboru");
    }
}

}  // namespace

void checkRoomNames(const Room& room, const PlacedTag& tag, std::vector<Finding>& findings) {
    if (room.name.find(' ') != std::string::npos) {
        addFinding(findings, attributePosition(tag, ATTR_NAME), SEVERITY_WARNING,
                   "jmeno mistnosti " + inQuotes(room.name) +
                       " obsahuje mezeru; zadne dvere do ni nepovedou, protoze mezera v DOORS "
                       "jmena dveri oddeluje");
    }
    const auto doors = [&tag] { return attributePosition(tag, ATTR_DOORS); };
    for (const Door& door : room.doors) {
        checkTypedName("jmeno dveri", door.name, doors, findings);
    }
}

void checkThingName(ElementKind element, std::string_view name, const PlacedTag& tag,
                    std::vector<Finding>& findings) {
    if (printableAscii(name) && (name.empty() || name.front() != ' ')) {
        return;  // the common case, before anything a message needs
    }
    const std::string_view what = element == ELEMENT_ITEM ? "jmeno predmetu" : "jmeno potvory";
    const auto position = [&tag] { return attributePosition(tag, ATTR_NAME); };
    checkTypedName(what, name, position, findings);
    if (!name.empty() && name.front() == ' ') {
        addFinding(findings, position(), SEVERITY_WARNING,
                   std::string(what) + " " + inQuotes(name) +
                       " zacina mezerou; hra mezery pred jmenem v prikazu vynecha, takze ho "
                       "hrac nenapise");
    }
}

bool doorFindsRoom(const Door& door, const RoomIndex& rooms) {
    return door.target != nullptr &&
           (door.target != rooms.fallback || sameName(door.name, door.target->name));
}

}  // namespace vrdol
