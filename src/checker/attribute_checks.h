// The attributes of one tag, judged by what the element they stand in does with them.
#pragma once

#include <vector>

#include "checker/finding.h"
#include "text/keywords.h"
#include "world/attributes.h"
#include "xml/tag_reader.h"

namespace vrdol {

// A tag as the checker judges it: the reader's tag and the file it stands in, so that a
// position is worked out only where a finding or a record's place needs one.
struct PlacedTag {
    const Tag& tag;
    DataFile& file;

    TextPosition position() const { return positionAt(file, tag.offset); }
    TextPosition positionOf(const TagAttribute& attribute) const {
        return positionAt(file, attribute.offset);
    }
};

// The offset of the last attribute of the tag whose code is `code` (the one that counts), or
// the tag's own offset when it has none.
std::size_t attributeOffset(const PlacedTag& tag, KeywordCode code);

// The same as a position.
TextPosition attributePosition(const PlacedTag& tag, KeywordCode code);

// What is wrong with one element's opening or self-closing tag: what the reader cut or misread
// in its bytes (as checkRawText finds it), and in its attributes names the element does not
// use or the game does not know, numbers that are none or do not fit, END values, DOORS past
// 15, PUT classes that do not exist, attributes past the tenth. Each attribute's findings
// stand together, its bytes' first.
void checkAttributes(ElementKind element, const PlacedTag& tag, std::vector<Finding>& findings);

}  // namespace vrdol
