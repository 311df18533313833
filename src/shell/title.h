// Start-up and the title screen.
#pragma once

#include <span>
#include <string_view>

#include "world/game.h"

namespace vrdol {

// Seeds the random generator and draws the title screen.
void showTitle(Game& game);

// The five lines of the title banner, without their line ends.
std::span<const std::string_view> titleBanner();

}  // namespace vrdol
