// The world as a Graphviz DOT graph, for an author to see its rooms and doors at a glance.
#pragma once

#include <string>

#include "checker/load_check.h"

namespace vrdol {

// Rooms as nodes, doors as edges, the start and the goals marked, doors to rooms that do not
// exist as red dashed edges to a "?" node.
std::string worldMap(const CheckedWorld& world);

}  // namespace vrdol
