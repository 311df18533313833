// Checking world files for their authors: everything the game would pass over in silence or
// guess at, with the line and column it stands on, and a map of the world. This header only
// gathers the checker's own units for its users.
#pragma once

#include "checker/cli.h"
#include "checker/finding.h"
#include "checker/load_check.h"
#include "checker/world_checks.h"
#include "checker/world_map.h"
