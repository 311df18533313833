#include "checker/raw_checks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "text/text.h"

namespace vrdol {

namespace {

// How much of the kept text a message shows before the cut.
constexpr std::size_t kShownBeforeCut = 16;

// The bytes of input[from, to) as the reader hands them out: a CR, and a LF right after it,
// are line ends and are left out.
struct Stream {
    std::string_view input;
    std::size_t from;
    std::size_t to;

    bool lineEndAt(std::size_t i) const {
        return input[i] == '\r' || (input[i] == '\n' && i > from && input[i - 1] == '\r');
    }
    std::size_t length() const {
        std::size_t n = 0;
        for (std::size_t i = from; i < to; ++i) {
            n += lineEndAt(i) ? 0 : 1;
        }
        return n;
    }
    // The offset of the stream's byte number `index` (from 0); `to` when there is none.
    std::size_t offsetOf(std::size_t index) const {
        for (std::size_t i = from; i < to; ++i) {
            if (!lineEndAt(i) && index-- == 0) {
                return i;
            }
        }
        return to;
    }
};

std::size_t find(std::string_view input, std::size_t from, char c) {
    const std::size_t found = input.find(c, from);
    return found == std::string_view::npos ? input.size() : found;
}

// Warns when `stream`, a text the reader kept `limit` bytes of, is longer than that; `what()`
// names the text in the message, and is called only for one.
template <class What>
void reportCut(const PlacedTag& tag, const Stream& stream, std::string_view kept, std::size_t limit,
               const What& what, std::size_t at, std::vector<Finding>& findings) {
    const std::size_t length = stream.length();
    if (length <= limit) {
        return;
    }
    const TextPosition cut = positionAt(tag.file, stream.offsetOf(limit));
    const std::string_view before =
        kept.substr(kept.size() - std::min(kept.size(), kShownBeforeCut));
    std::string message = what() + " ma " + std::to_string(length) +
                          " bajtu; hra si necha jen prvnich " + std::to_string(limit) +
                          " a zbylych " + std::to_string(length - limit) +
                          " zahodi: rez pada na radek " + std::to_string(cut.line) + ", sloupec " +
                          std::to_string(cut.column) + ", za '..." + escaped(before) + "'";
    if (cutLetterLength(kept) > 0) {
        message += ", doprostred znaku UTF-8, jehoz zacatek hra na obrazovce vynecha";
    }
    addFinding(findings, positionAt(tag.file, at), SEVERITY_WARNING, std::move(message));
}

// Warns when `stream` is longer than the `kept` text the reader made of it, as reportCut does.
// A text the reader kept whole is shorter than the limit, the common case: only one it cut is
// counted.
template <class What>
void checkCut(const PlacedTag& tag, const Stream& stream, std::string_view kept, std::size_t limit,
              const What& what, std::size_t at, std::vector<Finding>& findings) {
    if (kept.size() >= limit) {
        reportCut(tag, stream, kept, limit, what, at, findings);
    }
}

}  // namespace

// The name of an opening or self-closing tag runs from after its "<" to the first space, tab,
// LF or ">" (a LF right after a CR is a line end, not an end of the name).
void checkRawTagName(const PlacedTag& tag, std::vector<Finding>& findings) {
    if (tag.tag.name.size() < kNameMax) {
        return;  // kept whole: nothing was cut
    }
    const std::string_view input = tag.file.input;
    std::size_t end = tag.tag.offset + 1;
    while (end < input.size() && !(input[end] == ' ' || input[end] == '>' || input[end] == '\t' ||
                                   (input[end] == '\n' && input[end - 1] != '\r'))) {
        ++end;
    }
    const auto what = [&tag] {
        return "jmeno prvku '" + escaped(tag.tag.name.substr(0, kShownBeforeCut)) + "...'";
    };
    checkCut(tag, {input, tag.tag.offset + 1, end}, tag.tag.name, kNameMax, what, tag.tag.offset,
             findings);
}

namespace {

// Where the reader found an attribute's parts: the name up to "=", the value between the next
// two quotes.
struct AttributeParts {
    std::size_t equals;
    std::size_t open;
    std::size_t close;
};

AttributeParts partsOf(std::string_view input, const TagAttribute& attribute) {
    const std::size_t equals = find(input, attribute.offset + 1, '=');
    const std::size_t open = find(input, equals + 1, '"');
    return {equals, open, find(input, open + 1, '"')};
}

}  // namespace

void checkRawAttribute(const PlacedTag& tag, const TagAttribute& attribute,
                       std::vector<Finding>& findings) {
    const std::string_view input = tag.file.input;
    // A value the reader kept whole as a view into the input shows where its quotes stand;
    // only a cut or joined value, or a name that may have been cut, is searched for again.
    const std::optional<std::size_t> valueAt = offsetIn(input, attribute.value);
    const AttributeParts parts =
        valueAt && attribute.value.size() < kValueMax && attribute.name.size() < kNameMax
            ? AttributeParts{0, *valueAt - 1, *valueAt + attribute.value.size()}
            : partsOf(input, attribute);
    const std::size_t equals = parts.equals;
    const std::size_t open = parts.open;
    const std::size_t close = parts.close;
    if (close >= input.size()) {
        return;
    }
    const auto name = [&attribute] {
        return upcaseText(attribute.name.substr(0, kShownBeforeCut));
    };
    const Stream nameStream{input, attribute.offset, equals};
    checkCut(
        tag, nameStream, attribute.name, kNameMax,
        [&name] { return "jmeno atributu '" + escaped(name()) + "...'"; }, attribute.offset,
        findings);
    const Stream value{input, open + 1, close};
    checkCut(
        tag, value, attribute.value, kValueMax,
        [&name] { return "hodnota atributu " + escaped(name()); }, open + 1, findings);
    // A quote left out makes the reader take the next attribute's opening quote as this value's
    // end: the value then ends in "=", or the text goes on right after the quote.
    std::size_t last = close;  // the value's last byte, line ends left out
    while (last > open + 1 && value.lineEndAt(last - 1)) {
        --last;
    }
    const bool endsInEquals = last > open + 1 && input[last - 1] == '=';
    const std::size_t after = close + 1;
    const bool runsOn = after < input.size() && !isSpace(input[after]) && input[after] != '/' &&
                        input[after] != '>';
    if (endsInEquals || runsOn) {
        addFinding(
            findings, positionAt(tag.file, open + 1), SEVERITY_WARNING,
            "u hodnoty atributu " + escaped(name()) + " asi chybi uvozovka: hodnota '" +
                escaped(attribute.value) + "' " +
                (endsInEquals ? "konci znakem '='" : "hned za svou uvozovkou pokracuje textem") +
                "; hra cte hodnotu vzdy az k dalsi uvozovce");
    }
}

void checkRawText(const PlacedTag& tag, std::vector<Finding>& findings) {
    if (tag.tag.kind == TagKind::CLOSE) {
        return;
    }
    checkRawTagName(tag, findings);
    const AttributeList& list = tag.tag.attributes;
    for (std::size_t i = 0; i < list.count; ++i) {
        if (!plainRawAttribute(tag.file.input, list.entries[i])) {
            checkRawAttribute(tag, list.entries[i], findings);
        }
    }
}

}  // namespace vrdol
