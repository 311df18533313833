// What the checker reports: findings with their place in the file, and the texts they quote.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xml/tag_reader.h"

namespace vrdol {

enum Severity : std::uint8_t {
    SEVERITY_ERROR = 0,    // the world is not what its author wrote
    SEVERITY_WARNING = 1,  // the world plays, but likely not as meant
};

struct Finding {
    TextPosition position;
    Severity severity = SEVERITY_WARNING;
    std::string message;     // plain ASCII Czech: what is wrong and what the game does with it
    bool stopsLoad = false;  // the game reads nothing after it: it is reported first
};

// Where a finding about the world as a whole, or about something it lacks, stands.
inline constexpr TextPosition kFileStart{1, 1};

void addFinding(std::vector<Finding>& findings, TextPosition position, Severity severity,
                std::string message);

// The line of `position` in decimal, as a message names the line of another tag.
std::string lineOf(TextPosition position);

// `text` in single quotes, every byte outside printable ASCII (and the backslash) escaped as
// \xNN or \\, so that a message stays plain ASCII and shows exactly what the file holds.
std::string inQuotes(std::string_view text);

// The same without the quotes.
std::string escaped(std::string_view text);

}  // namespace vrdol
