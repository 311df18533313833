// What the tag reader cuts or misreads without a word, found in the file's own bytes around a
// tag: names and values longer than it keeps, and a value that a missing quote ran on.
#pragma once

#include <vector>

#include "checker/attribute_checks.h"
#include "checker/finding.h"

namespace vrdol {

// An opening or self-closing tag: a name beyond 255 bytes, an attribute name beyond 255 or a
// value beyond 254 (with how many bytes are lost, where the cut falls and whether it splits a
// UTF-8 letter), and a value that probably lacks a quote: one that ends in "=", or after whose
// closing quote the text goes on at once.
void checkRawText(const PlacedTag& tag, std::vector<Finding>& findings);

}  // namespace vrdol
