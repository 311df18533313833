// Editing one typed line on a terminal screen: keys go in, the bytes that show the line come
// out. It knows nothing of the device: every console that draws with VT sequences (a POSIX
// terminal, a Windows console, a terminal in a web page) drives the same editor.
//
// A line longer than the rest of its row goes on over the following rows, as the terminal's
// own wrapping shows it; the cursor moves over row ends. Every character the terminal shows
// (a UTF-8 letter, a code page glyph) takes one column.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/key_decoder.h"

namespace vrdol {

struct LineSetup {
    std::string prompt;   // the bytes that draw the row before the line again, colours included
    int startColumn = 0;  // the columns the prompt takes: where the line begins
    int width = 80;       // the screen's columns
    const std::vector<std::string>* history = nullptr;  // earlier lines, oldest first; or none
    Completer completer;                                // empty: Tab completes nothing
};

enum class EditStatus {
    EDITING,       // the line goes on
    DONE,          // the line is complete; the cursor stands at the start of the next row
    END_OF_INPUT,  // Ctrl-D on an empty line, or the input ended with nothing typed
    INTERRUPTED,   // Ctrl-C; the cursor stands after the line
};

// One line being edited, and where the terminal's cursor is, counted from the prompt's row.
struct LineEditor {
    LineSetup setup;
    std::string line;
    std::size_t cursor = 0;          // a byte offset at a character's start, or the end
    std::vector<std::string> shown;  // the glyph of each character as the screen shows it now
    int row = 0;
    int column = 0;
    bool wrapPending = false;  // the last column was written: the next glyph goes on a new row
    std::size_t historyAt = 0;
    std::string draft;       // the line being typed while an earlier one is shown
    bool listOnTab = false;  // the last key was a Tab that left several names
};

// The most bytes a line may hold; a key that would make it longer is refused.
inline constexpr std::size_t kEditedLineMax = 255;

// An empty line right after the prompt, which is already on the screen.
LineEditor startLine(LineSetup setup);

// Carries out `key` and appends to `screen` the bytes that show its outcome. A refused key
// rings the bell. Typing at the end of the line writes only the typed character.
EditStatus editLine(LineEditor& editor, const KeyEvent& key, std::string& screen);

// The screen now has `width` columns: the prompt and the line are drawn again from the
// prompt's row as far as it can be known (the terminal may have wrapped its rows again or not).
void redrawLine(LineEditor& editor, int width, std::string& screen);

// The screen may hold anything (a resume after a stop): the prompt and the line are drawn
// again from the cursor's row.
void redrawLineHere(LineEditor& editor, std::string& screen);

}  // namespace vrdol
