// The terminal's modes and colour as the program found them, put back at every end of the
// process: on an orderly exit, on the signals that end it, and around a suspend.
#pragma once

#include "platform/console.h"

namespace vrdol {

// Notes the input modes of `input` as found (when it is a terminal) and whether `output` is a
// terminal, and installs the signal handlers. One guard at a time.
void guardTerminal(int input, int output);

// Switches the input terminal to key mode (no line editing, no echo, one byte at a time) or
// back to the modes as found. Nothing happens when the input is not a terminal.
void setKeyMode(bool on);

// Tells the handlers which colour is in force, so a resume after a suspend can put it back.
void noteColor(Color color);

// Writes the colour reset (output a terminal), puts the input modes back as found and
// uninstalls the handlers.
void releaseTerminal();

}  // namespace vrdol
