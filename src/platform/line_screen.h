// How a line being edited is shown: the terminal's cursor as the editor knows it, and the
// fewest bytes that bring the screen from what it shows to the line. Positions are columns
// counted from the start of the prompt's row, over as many rows as the line takes.
#pragma once

#include <string>
#include <vector>

#include "platform/line_editor.h"

namespace vrdol {

// The cursor movement sequence ESC [ count final (the count left out when it is 1).
std::string cursorMove(int count, char final);

// The screen's columns, at least 1.
int screenWidth(const LineEditor& editor);

// Where the line shown ends.
int lineEnd(const LineEditor& editor);

// The cursor as it stands after `columns` glyphs written from the start of the prompt's row.
void cursorAfter(LineEditor& editor, int columns);

// Moves the cursor to `target`, within the line shown, with at most a carriage return, one
// vertical and one horizontal sequence.
void placeCursor(LineEditor& editor, int target, std::string& screen);

// Brings the screen to the line: only the glyphs from the first one that differs are written
// (and blanks over what the line no longer holds), then the cursor goes to the line's cursor.
void renderLine(LineEditor& editor, std::string& screen);

// The prompt and the line, drawn again from the start of the cursor's row.
void drawPromptAndLine(LineEditor& editor, std::string& screen);

// `names` in columns on the rows below the line, then the prompt and the line again.
void listNamesBelow(LineEditor& editor, const std::vector<std::string>& names, std::string& screen);

}  // namespace vrdol
