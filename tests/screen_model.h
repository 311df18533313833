// A terminal screen of fixed width for tests: it plays the bytes a console writes (UTF-8
// glyphs, CR, LF as CR LF, BS, the bell, cursor movement, erasing, colours) with the deferred
// wrap of VT terminals, and notes every byte whose effect real terminals disagree on (a
// cursor move while a wrap is pending, a move past an edge), so a test can refuse it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vrdol::harness {

struct ScreenModel {
    int width = 80;
    std::vector<std::vector<std::string>> rows{std::vector<std::string>(1)};
    int row = 0;
    int column = 0;
    bool wrapPending = false;
    int bells = 0;
    int autoWraps = 0;  // glyphs the terminal itself had to put on a new row
    std::string fault;  // the first thing done that terminals disagree on; empty when none

    explicit ScreenModel(int columns) : width(columns) { rows.assign(1, blankRow()); }

    std::vector<std::string> blankRow() const {
        return std::vector<std::string>(static_cast<std::size_t>(width), " ");
    }

    void ensureRow(int r) {
        while (static_cast<int>(rows.size()) <= r) {
            rows.push_back(blankRow());
        }
    }

    void note(const std::string& what) {
        if (fault.empty()) {
            fault = what;
        }
    }

    void put(const std::string& glyph) {
        if (wrapPending) {
            ++row;
            column = 0;
            wrapPending = false;
            ++autoWraps;
        }
        ensureRow(row);
        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = glyph;
        if (column == width - 1) {
            wrapPending = true;
        } else {
            ++column;
        }
    }

    void moveBy(int rowsDown, int columnsRight) {
        if (wrapPending) {
            note("cursor moved while a wrap was pending");
            wrapPending = false;
        }
        int newRow = row + rowsDown;
        int newColumn = column + columnsRight;
        if (newRow < 0 || newColumn < 0 || newColumn >= width) {
            note("cursor moved past an edge");
        }
        row = newRow < 0 ? 0 : newRow;
        column = newColumn < 0 ? 0 : (newColumn >= width ? width - 1 : newColumn);
        ensureRow(row);
    }

    void eraseFrom(int fromRow, int fromColumn, bool wholeScreen) {
        ensureRow(fromRow);
        auto& cells = rows[static_cast<std::size_t>(fromRow)];
        for (int c = fromColumn; c < width; ++c) {
            cells[static_cast<std::size_t>(c)] = " ";
        }
        if (wholeScreen) {
            rows.resize(static_cast<std::size_t>(fromRow) + 1);
        }
    }

    // Plays CSI parameters and final byte.
    void control(std::string_view parameters, char final) {
        int count = parameters.empty() ? 1 : std::stoi(std::string(parameters));
        switch (final) {
            case 'A':
                return moveBy(-count, 0);
            case 'B':
                return moveBy(count, 0);
            case 'C':
                return moveBy(0, count);
            case 'D':
                return moveBy(0, -count);
            case 'K':
                wrapPending = false;
                return eraseFrom(row, column, false);
            case 'J':
                wrapPending = false;
                return eraseFrom(row, column, true);
            case 'm':
                return;
            default:
                note("unknown sequence " + std::string(1, final));
        }
    }

    void play(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size();) {
            unsigned char byte = static_cast<unsigned char>(bytes[at]);
            if (byte == 0x1B && at + 1 < bytes.size() && bytes[at + 1] == '[') {
                std::size_t end = at + 2;
                while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) {
                    ++end;
                }
                if (end == bytes.size()) {
                    note("cut escape sequence");
                    return;
                }
                control(bytes.substr(at + 2, end - at - 2), bytes[end]);
                at = end + 1;
            } else if (byte == '\r') {
                column = 0;
                wrapPending = false;
                ++at;
            } else if (byte == '\n') {
                column = 0;
                wrapPending = false;
                ++row;
                ensureRow(row);
                ++at;
            } else if (byte == '\b') {
                moveBy(0, -1);
                ++at;
            } else if (byte == '\t') {
                int stop = (column / 8 + 1) * 8;
                column = stop < width ? stop : width - 1;
                wrapPending = false;
                ++at;
            } else if (byte == '\a') {
                ++bells;
                ++at;
            } else if (byte < 0x20 || byte == 0x7F) {
                note("control byte " + std::to_string(byte));
                ++at;
            } else {
                std::size_t end = at + 1;
                while (end < bytes.size() &&
                       (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
                    ++end;
                }
                put(std::string(bytes.substr(at, end - at)));
                at = end;
            }
        }
    }

    // The glyphs of row `r` without its trailing blanks.
    std::string rowText(int r) const {
        if (r < 0 || r >= static_cast<int>(rows.size())) {
            return "";
        }
        std::string text;
        for (const std::string& cell : rows[static_cast<std::size_t>(r)]) {
            text += cell;
        }
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // `count` cells read row after row from the start of row `r`.
    std::string cellsFrom(int r, std::size_t count) const {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t cellRow = static_cast<std::size_t>(r) + i / static_cast<std::size_t>(width);
            if (cellRow >= rows.size()) {
                text += ' ';
                continue;
            }
            text += rows[cellRow][i % static_cast<std::size_t>(width)];
        }
        return text;
    }

    // The window made `columns` wide by a terminal that keeps its rows as they are: cut at
    // the new width or padded with blanks, the cursor on its row, inside the new width.
    void resize(int columns) {
        width = columns;
        for (std::vector<std::string>& cells : rows) {
            cells.resize(static_cast<std::size_t>(columns), " ");
        }
        if (column >= columns) {
            column = columns - 1;
        }
        wrapPending = false;
    }

    // Why the screen does not show `prompt` (its glyphs, from the start of a row) followed by
    // `line` (one glyph per character) with the cursor before glyph `cursor` of the line and
    // nothing after the line on its last row; empty when it does.
    std::string lineMismatch(const std::vector<std::string>& prompt,
                             const std::vector<std::string>& line, std::size_t cursor) const {
        const long here = static_cast<long>(row) * width + (wrapPending ? width : column);
        const long start = here - static_cast<long>(prompt.size() + cursor);
        if (start < 0 || start % width != 0) {
            return "the cursor is not where the line puts it";
        }
        std::string expected;
        for (const std::string& glyph : prompt) {
            expected += glyph;
        }
        for (const std::string& glyph : line) {
            expected += glyph;
        }
        std::size_t cells = prompt.size() + line.size();
        std::size_t rowsUsed =
            cells == 0 ? 1 : (cells + width - 1) / static_cast<std::size_t>(width);
        expected.append(rowsUsed * static_cast<std::size_t>(width) - cells, ' ');
        std::string shown =
            cellsFrom(static_cast<int>(start / width), rowsUsed * static_cast<std::size_t>(width));
        if (shown != expected) {
            return "the screen shows \"" + shown + "\" instead of \"" + expected + "\"";
        }
        return "";
    }

    // Every row, each with its trailing blanks dropped, ended by "\n".
    std::string text() const {
        std::string all;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            all += rowText(r) + "\n";
        }
        return all;
    }
};

}  // namespace vrdol::harness
