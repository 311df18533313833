// The help screen of the main menu: a fixed summary of the command language.
#pragma once

#include "platform/console.h"

namespace vrdol {

// The help screen; returns after a key press.
void showHelp(Console& console);

}  // namespace vrdol
