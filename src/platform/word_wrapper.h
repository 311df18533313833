// Breaking what the game writes into rows of the screen's width at word boundaries: a row
// that would run past the last column breaks at the last space that fits, and that space is
// not written; a word longer than a whole row starts a row and breaks where it ends. Every console
// that writes to a screen of fixed width passes its output through one of these.
//
// Columns are counted as the terminal shows them: a UTF-8 character is one, an escape
// sequence none, a tab moves to the next multiple of 8.
#pragma once

#include <string>
#include <string_view>

namespace vrdol {

struct WordWrapper {
    int width = 80;
    int nextWidth = 0;  // a new width, taken at the start of the next row; 0: none
    int column = 0;     // where the cursor is after all that was given out
    std::string gap;    // spaces (and escape sequences) held after the last word
    int gapSpaces = 0;
    std::string word;       // the word being gathered, escape sequences among it
    bool longWord = false;  // the word is longer than a row: given out as it comes
    std::string row;        // what was given out on the cursor's row
    std::string rowStyle;   // the last colour sequence given out before that row began
    std::string style;      // the last colour sequence given out
};

// The wrapper of a screen `width` columns wide; 0 (a terminal that tells no width) is 80.
WordWrapper startWrapper(int width);

// Takes `text`, UTF-8 as the terminal is to get it together with the console's own escape
// sequences, and appends to `out` what can be written now; the end of an unfinished word, or
// spaces that may yet become a line break, are held back for the text that follows.
void wrapText(WordWrapper& wrapper, std::string_view text, std::string& out);

// Appends what is held back as it stands, for the screen to be complete before a wait.
void flushWrap(WordWrapper& wrapper, std::string& out);

// The cursor was put at `column` of a fresh row by other means (a cleared screen, a cursor
// move, a line end written by the line editor). Nothing may be held back.
void restartRow(WordWrapper& wrapper, int column);

// The screen is `width` columns wide from the next row on; 0 is 80.
void setWrapWidth(WordWrapper& wrapper, int width);

// The bytes that draw the cursor's row again from its start: the colour in force when the
// row began and all that was written on it.
std::string rowForRedraw(const WordWrapper& wrapper);

}  // namespace vrdol
