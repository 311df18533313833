// The terminal's modes and colour as the program found them, put back at every end of the
// process: on an orderly exit, on the signals that end it, and around a suspend.
#pragma once

#include "platform/console.h"

namespace vrdol {

// Notes the input modes of `input` as found (when it is a terminal) and whether `output` is a
// terminal, and installs the signal handlers. One guard at a time.
void guardTerminal(int input, int output);

// Switches the input terminal to the console's own modes or back to the modes as found.
// The console's modes are the same whatever was found: no line editing and no echo by the
// terminal, one byte at a time, Ctrl-C, Ctrl-Z and Ctrl-\ as signals, Enter as a line feed,
// and a line feed written as CR LF. Nothing happens when the input is not a terminal.
void setKeyMode(bool on);

// Tells the handlers which colour is in force, so a resume after a suspend can put it back.
void noteColor(Color color);

// Tells the handlers whether the output's cursor stands at the start of a row, so the signals
// that end the program can end the row first.
void noteLineStart(bool atLineStart);

// True once after the screen's size changed (SIGWINCH).
bool takeResized();

// True once after the program was resumed from a stop; the screen may hold anything.
bool takeResumed();

// A descriptor that becomes readable whenever takeResized or takeResumed has news, for waits
// to watch beside the input (a signal that comes just before a wait begins interrupts none);
// -1 when there is none. What it holds is for waits to drain.
int wakeDescriptor();

// Writes the colour reset (output a terminal), puts the input modes back as found and
// uninstalls the handlers.
void releaseTerminal();

}  // namespace vrdol
