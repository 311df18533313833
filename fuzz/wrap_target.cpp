// Fuzz target: the word wrapper. The first byte gives the screen's width (0 to 120, 0 being a
// terminal that tells none); the rest is game text, written in pieces: 0xFE and the byte after
// it set a colour, 0xFD makes the console wait (what is held is written), 0xFC and the byte
// after it give a new width, taken from the next row on. Every other byte is text, encoded as
// the terminal gets it. No row of the wrapped output may run past the width in force for it
// (a row holding a tab is left out: terminals stop a tab at the last column), and the output
// must hold the same text: only line ends are added and only spaces are left out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks.h"
#include "platform/encoding.h"
#include "platform/terminal_codes.h"
#include "platform/word_wrapper.h"

namespace vrdol::fuzz {

namespace {

// The text without escape sequences, line ends and spaces: what wrapping may not change.
std::string printed(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\x1b') {
            while (i < bytes.size() && bytes[i] != 'm') {
                ++i;
            }
        } else if (bytes[i] != '\n' && bytes[i] != ' ') {
            text += bytes[i];
        }
    }
    return text;
}

// The columns of each row of `out`, with escape sequences taking none; -1 for a row with a tab.
std::vector<int> rowColumns(std::string_view out) {
    std::vector<int> rows(1, 0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(out[i]);
        if (byte == 0x1B) {
            while (i < out.size() && out[i] != 'm') {
                ++i;
            }
        } else if (byte == '\n') {
            rows.push_back(0);
        } else if (byte == '\t') {
            rows.back() = -1;
        } else if ((byte & 0xC0) != 0x80 && rows.back() >= 0) {
            ++rows.back();
        }
    }
    return rows;
}

}  // namespace

}  // namespace vrdol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vrdol;
    using namespace vrdol::fuzz;
    if (size < 1) {
        return 0;
    }
    WordWrapper wrapper = startWrapper(data[0] % 121);
    std::vector<std::pair<std::size_t, int>> widths = {{0, wrapper.width}};  // from which row
    std::string given;  // everything handed to the wrapper
    std::string out;
    std::string text;
    auto writeText = [&] {
        const std::string encoded = encodeForTerminal(text);
        given += encoded;
        wrapText(wrapper, encoded, out);
        text.clear();
    };
    for (std::size_t i = 1; i < size; ++i) {
        if ((data[i] == 0xFE || data[i] == 0xFC) && i + 1 < size) {
            writeText();
            const std::uint8_t value = data[++i];
            if (data[i - 1] == 0xFE) {
                const std::string_view escape = colorEscape(value % 16);
                given += escape;
                wrapText(wrapper, escape, out);
            } else {
                setWrapWidth(wrapper, value % 121);
                const std::size_t nextRow = rowColumns(out).size();
                const int width = wrapper.nextWidth > 0 ? wrapper.nextWidth : wrapper.width;
                while (!widths.empty() && widths.back().first >= nextRow) {
                    widths.pop_back();
                }
                widths.emplace_back(nextRow, width);
            }
        } else if (data[i] == 0xFD) {
            writeText();
            flushWrap(wrapper, out);
        } else {
            text += static_cast<char>(data[i]);
        }
    }
    writeText();
    flushWrap(wrapper, out);
    require(printed(out) == printed(given), "wrapping changed the text");
    const std::vector<int> rows = rowColumns(out);
    std::size_t change = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        while (change + 1 < widths.size() && widths[change + 1].first <= row) {
            ++change;
        }
        require(rows[row] <= widths[change].second, "a row runs past the screen's width");
    }
    return 0;
}
