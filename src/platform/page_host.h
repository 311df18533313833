// The page around the browser edition, reached from WebAssembly: the JavaScript object that the
// page hands to the module as `host` when it creates it. It offers show(text), nextKey(wait)
// and sleep(milliseconds), the last two returning promises (a key as a string, "" for the end
// of the input; wait is "line" or "key"), columns() and ended(exitCode).
#pragma once

#include "platform/web_console.h"

namespace vrdol {

// The host of the page that runs this module.
PageHost& pageHost();

// Tells the page that the program has ended with `exitCode`; nothing more will be shown.
void announceProgramEnd(int exitCode);

}  // namespace vrdol
