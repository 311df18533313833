#include "platform/line_screen.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/encoding.h"

namespace vrdol {

namespace {

std::size_t characterCount(std::string_view line) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); i += characterLengthAt(line, i)) {
        ++count;
    }
    return count;
}

std::vector<std::string> glyphsOf(std::string_view line) {
    std::vector<std::string> glyphs;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = characterLengthAt(line, i);
        glyphs.push_back(encodeForTerminal(line.substr(i, length)));
        i += length;
    }
    return glyphs;
}

// Where a glyph of the line is, in columns from the start of the prompt's row.
int linearOf(const LineEditor& editor, std::size_t glyph) {
    return editor.setup.startColumn + static_cast<int>(glyph);
}

void writeGlyph(LineEditor& editor, std::string_view glyph, std::string& screen) {
    if (editor.wrapPending) {
        ++editor.row;
        editor.column = 0;
        editor.wrapPending = false;
    }
    screen += glyph;
    if (editor.column == screenWidth(editor) - 1) {
        editor.wrapPending = true;
    } else {
        ++editor.column;
    }
}

int glyphColumns(std::string_view text) {
    int columns = 0;
    for (char byte : text) {
        columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

}  // namespace

std::string cursorMove(int count, char final) {
    return "\x1b[" + (count == 1 ? std::string() : std::to_string(count)) + final;
}

int screenWidth(const LineEditor& editor) {
    return std::max(editor.setup.width, 1);
}

int lineEnd(const LineEditor& editor) {
    return linearOf(editor, editor.shown.size());
}

// The cursor model after `columns` glyphs written from the start of a row.
void cursorAfter(LineEditor& editor, int columns) {
    const int w = screenWidth(editor);
    editor.row = columns == 0 ? 0 : (columns - 1) / w;
    editor.column = columns == 0 ? 0 : (columns - 1) % w + 1;
    editor.wrapPending = editor.column == w;
    if (editor.wrapPending) {
        editor.column = w - 1;
    }
}

// Moves the cursor to `target` (columns from the start of the prompt's row, within the
// line) with at most a carriage return, one vertical and one horizontal sequence.
void placeCursor(LineEditor& editor, int target, std::string& screen) {
    const int w = screenWidth(editor);
    const int now = editor.row * w + (editor.wrapPending ? w : editor.column);
    if (now == target) {
        return;
    }
    if (target == lineEnd(editor) && target % w == 0 && target > editor.setup.startColumn) {
        // The end of a line that fills its last row: the row below may not exist yet, so the
        // last glyph is written again, which leaves the cursor waiting at the row's end.
        placeCursor(editor, target - 1, screen);
        writeGlyph(editor, editor.shown[target - 1 - editor.setup.startColumn], screen);
        return;
    }
    if (editor.wrapPending) {
        screen += '\r';
        editor.column = 0;
        editor.wrapPending = false;
    }
    const int targetRow = target / w;
    const int targetColumn = target % w;
    if (targetRow < editor.row) {
        screen += cursorMove(editor.row - targetRow, 'A');
    } else if (targetRow > editor.row) {
        screen += cursorMove(targetRow - editor.row, 'B');
    }
    editor.row = targetRow;
    if (targetColumn != editor.column) {
        std::string relative = targetColumn < editor.column
                                   ? (editor.column - targetColumn == 1
                                          ? std::string("\b")
                                          : cursorMove(editor.column - targetColumn, 'D'))
                                   : cursorMove(targetColumn - editor.column, 'C');
        // Built by appending: g++ 12 at -O3 takes "\r" + a temporary for an overlapping copy.
        std::string fromStart = "\r";
        if (targetColumn > 0) {
            fromStart += cursorMove(targetColumn, 'C');
        }
        screen += fromStart.size() < relative.size() ? fromStart : relative;
        editor.column = targetColumn;
    }
}

// Brings the screen from what it shows to the line: only the glyphs from the first one that
// differs are written (and blanks over what the line no longer holds), then the cursor moves.
void renderLine(LineEditor& editor, std::string& screen) {
    std::vector<std::string> glyphs = glyphsOf(editor.line);
    std::size_t same = 0;
    while (same < glyphs.size() && same < editor.shown.size() &&
           glyphs[same] == editor.shown[same]) {
        ++same;
    }
    if (same < std::max(glyphs.size(), editor.shown.size())) {
        placeCursor(editor, linearOf(editor, same), screen);
        for (std::size_t i = same; i < glyphs.size(); ++i) {
            writeGlyph(editor, glyphs[i], screen);
        }
        for (std::size_t i = glyphs.size(); i < editor.shown.size(); ++i) {
            writeGlyph(editor, " ", screen);
        }
    }
    editor.shown = std::move(glyphs);
    std::string_view line = editor.line;
    placeCursor(editor, linearOf(editor, characterCount(line.substr(0, editor.cursor))), screen);
}

// The prompt and the line, drawn again from the start of the cursor's row.
void drawPromptAndLine(LineEditor& editor, std::string& screen) {
    screen += "\r\x1b[J";
    screen += editor.setup.prompt;
    editor.shown.clear();
    cursorAfter(editor, editor.setup.startColumn);
    renderLine(editor, screen);
}

// The names on the rows below the line, in columns, and the prompt with the line after them.
void listNamesBelow(LineEditor& editor, const std::vector<std::string>& names,
                    std::string& screen) {
    placeCursor(editor, lineEnd(editor), screen);
    screen += '\n';
    std::vector<std::string> glyphs;
    int widest = 0;
    for (const std::string& name : names) {
        glyphs.push_back(encodeForTerminal(name));
        widest = std::max(widest, glyphColumns(glyphs.back()));
    }
    const int cell = widest + 2;
    const int perRow = std::max(1, (screenWidth(editor) + 2) / cell);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        screen += glyphs[i];
        const bool rowEnds = (i + 1) % static_cast<std::size_t>(perRow) == 0;
        if (rowEnds || i + 1 == glyphs.size()) {
            screen += '\n';
        } else {
            screen.append(static_cast<std::size_t>(cell - glyphColumns(glyphs[i])), ' ');
        }
    }
    screen += editor.setup.prompt;
    editor.shown.clear();
    cursorAfter(editor, editor.setup.startColumn);
    renderLine(editor, screen);
}

}  // namespace vrdol
