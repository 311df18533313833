// The Windows console as the program found it (modes, output code page, colours), put back at
// every end of the process: on an orderly exit, on Ctrl-C and Ctrl-Break, and when the window
// is closed, the user logs off or the system shuts down.
#pragma once

#include <windows.h>

namespace vrdol {

// What the console under the game can do for this run.
struct ConsoleAbilities {
    bool inputIsConsole = false;   // else a pipe or a file: bytes, and nobody echoes them
    bool outputIsConsole = false;  // else a pipe or a file: the game's bytes only
    bool virtualTerminal = false;  // the output obeys escape sequences (else text attributes)
    bool editsLines = false;       // keys come one by one for the line editor (else the console's
                                   // own line input, on consoles without escape sequences)
    WORD foundAttributes = 0;      // the colours as found; the background is kept from them
};

// Notes the state of `input` and `output` as found, sets the run's: UTF-8 output, escape
// sequences where the console takes them, keys one by one where the game edits lines (else the
// console's line input with echo), Ctrl-C as a console event; installs the handler of the
// console's events. One guard at a time.
ConsoleAbilities guardConsole(HANDLE input, HANDLE output);

// Puts the console back as found and removes the handler.
void releaseConsole();

// Held around every change the game makes to the console, so that once the event handler has
// put the console back nothing of the game reaches it any more.
class ConsoleLock {
  public:
    ConsoleLock();
    ~ConsoleLock();
    ConsoleLock(const ConsoleLock&) = delete;
    ConsoleLock& operator=(const ConsoleLock&) = delete;
};

}  // namespace vrdol
