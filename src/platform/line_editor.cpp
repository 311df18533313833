/*
 * Applies one key at a time to a line held in memory and appends to a string the terminal bytes
 * that make the screen match. startLine sets the state up once; after that editLine picks the
 * action for each key, and an edit changes the text and the cursor first and then has the line
 * drawn. The editor also remembers the row, the column and a pending wrap, and later moves are
 * worked out from them, so the caller must send the bytes on completely and in order. A refused
 * key changes no text and adds a bell.
 */
#include "platform/line_editor.h"

#include <algorithm>
#include <utility>

#include "platform/ascii_case.h"
#include "platform/encoding.h"
#include "platform/line_screen.h"

namespace vrdol {

namespace {

constexpr std::string_view kBell = "\a";

// A character's length is read at its start, so this walks from the line's beginning and keeps the
// last start before `at`. In "k\xC5\xAF" with `at` 3 it passes 0 and 1 and returns 1; with `at` 0
// it returns 0.
std::size_t previousStart(std::string_view line, std::size_t at) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < at; i += characterLengthAt(line, i)) {
        start = i;
    }
    return start;
}

// The first character start at or after `at`: where a cursor inside a character goes.
std::size_t nextStart(std::string_view line, std::size_t at) {
    std::size_t i = 0;
    while (i < at && i < line.size()) {
        i += characterLengthAt(line, i);
    }
    return i;
}

// Inserted bytes can join the ones after them into one letter: \xC4 put before \x8D ends at offset
// 1, inside the new letter, so the cursor goes on to 2. Nothing is drawn here; the callers do that
// afterwards.
void replaceRange(LineEditor& editor, std::size_t from, std::size_t to, std::string_view text) {
    editor.line.replace(from, to - from, text);
    editor.cursor = nextStart(editor.line, from + text.size());
}

// `removed` counts bytes that are in the line. With 254 bytes there, a two-byte letter makes 256
// and doesn't fit, while a single byte makes 255 and does.
bool fits(const LineEditor& editor, std::size_t removed, std::size_t added) {
    return editor.line.size() - removed + added <= kEditedLineMax;
}

void insert(LineEditor& editor, std::string_view text, std::string& screen) {
    if (text.empty() || text.find_first_of("\t\n\r") != std::string_view::npos) {
        return;  // those are keys, never part of a line
    }
    if (!fits(editor, 0, text.size())) {
        screen += kBell;
        return;
    }
    replaceRange(editor, editor.cursor, editor.cursor, text);
    renderLine(editor, screen);
}

void erase(LineEditor& editor, std::size_t from, std::size_t to, std::string& screen) {
    if (from >= to) {
        return;
    }
    replaceRange(editor, from, to, "");
    renderLine(editor, screen);
}

// Ctrl-W: the spaces before the cursor, then the word before them.
std::size_t wordStartBefore(std::string_view line, std::size_t cursor) {
    std::size_t at = cursor;
    // In "seber  stary mec  " the offset goes from 18 over two spaces to 16, then over the word to
    // 13. Going back byte by byte still ends at a character's start, as a space is never part of a
    // longer UTF-8 letter.
    while (at > 0 && line[at - 1] == ' ') {
        --at;
    }
    while (at > 0 && line[at - 1] != ' ') {
        --at;
    }
    return at;
}

void showHistory(LineEditor& editor, int step, std::string& screen) {
    const std::vector<std::string>* history = editor.setup.history;
    const std::size_t size = history == nullptr ? 0 : history->size();
    if ((step < 0 && editor.historyAt == 0) || (step > 0 && editor.historyAt >= size)) {
        screen += kBell;
        return;
    }
    // historyAt equal to the size stands for the line being typed, so that line is saved on the
    // way up and comes back on the way down; the list must keep its size meanwhile. Changes made
    // to an earlier line are lost at the next step, because the text is copied afresh.
    if (editor.historyAt == size) {
        editor.draft = editor.line;
    }
    editor.historyAt = step < 0 ? editor.historyAt - 1 : editor.historyAt + 1;
    editor.line = editor.historyAt == size ? editor.draft : (*history)[editor.historyAt];
    editor.cursor = editor.line.size();
    renderLine(editor, screen);
}

// The names that begin with `typed` (ASCII case ignored), each once, in order of their
// upper-cased bytes.
std::vector<std::string> matching(const std::vector<std::string>& names, std::string_view typed) {
    std::vector<std::string> found;
    for (const std::string& name : names) {
        if (name.size() < typed.size() ||
            !sameIgnoringCase(std::string_view(name).substr(0, typed.size()), typed)) {
            continue;
        }
        bool known = std::any_of(found.begin(), found.end(), [&name](const std::string& other) {
            return sameIgnoringCase(other, name);
        });
        if (!known) {
            found.push_back(name);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) {
                                                // Compared as unsigned so that bytes from 0x80 up
                                                // come after the ASCII letters even where char is
                                                // signed.
                                                return static_cast<unsigned char>(upcaseChar(x)) <
                                                       static_cast<unsigned char>(upcaseChar(y));
                                            });
    });
    return found;
}

// The longest beginning that all names share (ASCII case ignored), in the first name's bytes,
// ending at a whole character.
std::string commonBeginning(const std::vector<std::string>& names) {
    // `names` must not be empty. Kralik, krtek and Krysa shorten the length from 6 to 2, which
    // gives "Kr".
    std::string_view first = names.front();
    std::size_t length = first.size();
    for (const std::string& name : names) {
        std::size_t same = 0;
        while (same < length && same < name.size() &&
               upcaseChar(name[same]) == upcaseChar(first[same])) {
            ++same;
        }
        length = same;
    }
    // The bytes can part in the middle of a letter, when two names share only its first byte; that
    // half is left out.
    std::size_t whole = 0;
    while (whole < length && whole + characterLengthAt(first, whole) <= length) {
        whole += characterLengthAt(first, whole);
    }
    return std::string(first.substr(0, whole));
}

void complete(LineEditor& editor, std::string& screen) {
    if (!editor.setup.completer) {
        screen += kBell;
        return;
    }
    const std::string_view before = std::string_view(editor.line).substr(0, editor.cursor);
    const Completions completions = editor.setup.completer(before);
    // The completer's offset is held to the cursor and moved to a character's start. The cursor is
    // itself such a start, so `start` can't pass it and the substr below stays in range.
    const std::size_t start =
        nextStart(editor.line, std::min(completions.wordStart, editor.cursor));
    const std::string_view typed = before.substr(start);
    const std::vector<std::string> names = matching(completions.names, typed);
    // Read before it is cleared: the flag is set again only when several names remain, so the list
    // needs an earlier Tab that left several.
    const bool secondTab = editor.listOnTab;
    editor.listOnTab = false;
    if (names.empty()) {
        screen += kBell;
        return;
    }
    std::string insertion = names.size() == 1 ? names.front() : commonBeginning(names);
    std::size_t replaced = editor.cursor;
    if (names.size() == 1 && completions.spaceAfterLone) {
        if (replaced < editor.line.size() && editor.line[replaced] == ' ') {
            ++replaced;  // step over the space that is there
        }
        insertion += ' ';
    }
    if (names.size() > 1) {
        editor.listOnTab = true;
        // A beginning no longer than what was typed adds nothing: "kr" stays as typed and isn't
        // turned into "Kr".
        if (insertion.size() <= typed.size()) {
            if (secondTab) {
                listNamesBelow(editor, names, screen);
            } else {
                screen += kBell;
            }
            return;
        }
    }
    if (!fits(editor, replaced - start, insertion.size())) {
        screen += kBell;
        return;
    }
    replaceRange(editor, start, replaced, insertion);
    renderLine(editor, screen);
}

// The cursor onto the line's last row, from where a line end leaves the line whole.
EditStatus endLine(LineEditor& editor, std::string& screen) {
    const int end = lineEnd(editor);
    // The end is counted in columns from the prompt's row. An end of 40 at width 20 gives row 1,
    // not 2, since a row filled exactly has no row after it yet.
    const int lastRow = end == 0 ? 0 : (end - 1) / screenWidth(editor);
    if (editor.row < lastRow) {
        if (editor.wrapPending) {
            screen += '\r';
        }
        screen += cursorMove(lastRow - editor.row, 'B');
    }
    screen += '\n';
    editor.row = 0;
    editor.column = 0;
    editor.wrapPending = false;
    return EditStatus::DONE;
}

}  // namespace

LineEditor startLine(LineSetup setup) {
    LineEditor editor;
    editor.setup = std::move(setup);
    editor.setup.startColumn = std::max(editor.setup.startColumn, 0);
    editor.historyAt = editor.setup.history == nullptr ? 0 : editor.setup.history->size();
    cursorAfter(editor, editor.setup.startColumn);
    return editor;
}

EditStatus editLine(LineEditor& editor, const KeyEvent& key, std::string& screen) {
    // Any other key between two Tabs, an ignored one included, makes the next Tab count as the
    // first again.
    if (key.key != Key::TAB) {
        editor.listOnTab = false;
    }
    const std::string& line = editor.line;
    const std::size_t cursor = editor.cursor;
    switch (key.key) {
        case Key::CHARACTER:
            insert(editor, key.text, screen);
            break;
        case Key::LEFT:
            editor.cursor = previousStart(line, cursor);
            renderLine(editor, screen);
            break;
        case Key::RIGHT:
            editor.cursor =
                cursor < line.size() ? cursor + characterLengthAt(line, cursor) : cursor;
            renderLine(editor, screen);
            break;
        case Key::HOME:
            editor.cursor = 0;
            renderLine(editor, screen);
            break;
        case Key::END:
            editor.cursor = line.size();
            renderLine(editor, screen);
            break;
        case Key::BACKSPACE:
            erase(editor, previousStart(line, cursor), cursor, screen);
            break;
        case Key::DELETE_CHARACTER:
            if (cursor < line.size()) {
                erase(editor, cursor, cursor + characterLengthAt(line, cursor), screen);
            }
            break;
        case Key::DELETE_TO_START:
            erase(editor, 0, cursor, screen);
            break;
        case Key::DELETE_TO_END:
            erase(editor, cursor, line.size(), screen);
            break;
        case Key::DELETE_WORD:
            erase(editor, wordStartBefore(line, cursor), cursor, screen);
            break;
        case Key::REDRAW:
            placeCursor(editor, editor.setup.startColumn, screen);
            drawPromptAndLine(editor, screen);
            break;
        case Key::END_OR_DELETE:
            if (line.empty()) {
                return EditStatus::END_OF_INPUT;
            }
            if (cursor == line.size()) {
                return endLine(editor, screen);  // as the terminal itself sends the line
            }
            erase(editor, cursor, cursor + characterLengthAt(line, cursor), screen);
            break;
        case Key::INTERRUPT:
            placeCursor(editor, lineEnd(editor), screen);  // what follows starts after the line
            return EditStatus::INTERRUPTED;
        case Key::UP:
            showHistory(editor, -1, screen);
            break;
        case Key::DOWN:
            showHistory(editor, 1, screen);
            break;
        case Key::TAB:
            complete(editor, screen);
            break;
        case Key::ENTER:
            return endLine(editor, screen);
        case Key::INPUT_ENDED:
            return line.empty() ? EditStatus::END_OF_INPUT : endLine(editor, screen);
        case Key::IGNORED:
            break;
    }
    return EditStatus::EDITING;
}

void redrawLine(LineEditor& editor, int width, std::string& screen) {
    // The prompt's row is as many rows up as the cursor's row was below it, when the terminal
    // kept its rows as they were, or as the line before the cursor takes at the new width,
    // when it wrapped them again; the fewer of the two never climbs into the text above.
    const int oldWidth = editor.setup.width > 0 ? editor.setup.width : 1;
    const int newWidth = width > 0 ? width : 1;
    // A cursor on row 2, column 4 at width 20 has 44 columns before it. At width 12 that means
    // min(2, 43 / 12) = 2 rows up, at width 30 min(2, 43 / 30) = 1.
    const int before = editor.row * oldWidth + (editor.wrapPending ? oldWidth : editor.column);
    const int rowsUp = std::min(editor.row, before == 0 ? 0 : (before - 1) / newWidth);
    if (rowsUp > 0) {
        screen += cursorMove(rowsUp, 'A');
    }
    // Stored only now, because the old width was needed above, and before the drawing, which has
    // to wrap at the new one.
    editor.setup.width = width;
    drawPromptAndLine(editor, screen);
}

void redrawLineHere(LineEditor& editor, std::string& screen) {
    drawPromptAndLine(editor, screen);
}

}  // namespace vrdol
