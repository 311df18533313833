#include "platform/word_wrapper.h"

#include <cstddef>

namespace vrdol {

namespace {

constexpr int kDefaultWidth = 80;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the piece of `text` at `at`: a whole escape sequence (ESC [ ... final byte),
// or one whole UTF-8 character, or a single byte.
std::size_t pieceLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    if (text[at] == '\x1b') {
        if (end < text.size() && text[end] == '[') {
            ++end;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) < 0x40 ||
                                         static_cast<unsigned char>(text[end]) > 0x7E)) {
                ++end;
            }
        }
        return end < text.size() ? end + 1 - at : text.size() - at;
    }
    while (end < text.size() && isContinuation(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end - at;
}

bool isEscape(std::string_view piece) {
    return !piece.empty() && piece[0] == '\x1b';
}

// The column after `piece` written at `column`.
int columnAfter(int column, std::string_view piece) {
    if (isEscape(piece)) {
        return column;
    }
    if (piece == "\t") {
        return (column / 8 + 1) * 8;
    }
    return column + 1;
}

int columnAfterAll(int column, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = pieceLength(text, at);
        column = columnAfter(column, text.substr(at, length));
        at += length;
    }
    return column;
}

// Only the escape sequences of `text`: what stays of held spaces that a line break replaces.
std::string escapesOf(std::string_view text) {
    std::string escapes;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = pieceLength(text, at);
        if (isEscape(text.substr(at, length))) {
            escapes += text.substr(at, length);
        }
        at += length;
    }
    return escapes;
}

void giveOut(WordWrapper& wrapper, std::string_view bytes, std::string& out) {
    out += bytes;
    wrapper.row += bytes;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = pieceLength(bytes, at);
        std::string_view piece = bytes.substr(at, length);
        if (isEscape(piece) && piece.back() == 'm') {
            wrapper.style = piece;
        }
        at += length;
    }
    wrapper.column = columnAfterAll(wrapper.column, bytes);
}

void newRow(WordWrapper& wrapper, int column) {
    wrapper.column = column;
    wrapper.row.clear();
    wrapper.rowStyle = wrapper.style;
    if (wrapper.nextWidth > 0) {
        wrapper.width = wrapper.nextWidth;
        wrapper.nextWidth = 0;
    }
}

void lineBreak(WordWrapper& wrapper, std::string& out) {
    out += '\n';
    newRow(wrapper, 0);
}

void dropGap(WordWrapper& wrapper, std::string& out) {
    giveOut(wrapper, escapesOf(wrapper.gap), out);
    wrapper.gap.clear();
    wrapper.gapSpaces = 0;
}

void giveOutGap(WordWrapper& wrapper, std::string& out) {
    giveOut(wrapper, wrapper.gap, out);
    wrapper.gap.clear();
    wrapper.gapSpaces = 0;
}

// One piece of a word longer than a row, breaking the row where it is full.
void streamPiece(WordWrapper& wrapper, std::string_view piece, std::string& out) {
    if (wrapper.column > 0 && columnAfter(wrapper.column, piece) > wrapper.width) {
        lineBreak(wrapper, out);
    }
    giveOut(wrapper, piece, out);
}

// The held word, piece by piece, breaking wherever a row is full.
void streamWord(WordWrapper& wrapper, std::string& out) {
    const std::string word = std::move(wrapper.word);
    wrapper.word.clear();
    for (std::size_t at = 0; at < word.size();) {
        std::size_t length = pieceLength(word, at);
        streamPiece(wrapper, std::string_view(word).substr(at, length), out);
        at += length;
    }
}

// The word has grown past a whole row: it begins a row of its own and goes on from there,
// breaking at every row's end.
void startLongWord(WordWrapper& wrapper, std::string& out) {
    dropGap(wrapper, out);
    if (wrapper.column > 0) {
        lineBreak(wrapper, out);
    }
    streamWord(wrapper, out);
    wrapper.longWord = true;
}

// The word is complete: after the held spaces if it fits there, else at the start of a row.
void placeWord(WordWrapper& wrapper, std::string& out) {
    if (wrapper.longWord) {
        wrapper.longWord = false;
        return;
    }
    if (wrapper.word.empty()) {
        return;
    }
    const int end = columnAfterAll(wrapper.column + wrapper.gapSpaces, wrapper.word);
    if (end <= wrapper.width) {
        giveOutGap(wrapper, out);
    } else {
        // Indentation that leaves no room for the word goes; no empty row is made for it.
        dropGap(wrapper, out);
        if (wrapper.column > 0) {
            lineBreak(wrapper, out);
        }
    }
    // The new row may be narrower than the one the word was gathered on.
    streamWord(wrapper, out);
}

// Held spaces before a line end or a wait: written where they fit, dropped where they do not.
void endGap(WordWrapper& wrapper, std::string& out) {
    if (wrapper.column + wrapper.gapSpaces <= wrapper.width) {
        giveOutGap(wrapper, out);
    } else {
        dropGap(wrapper, out);
    }
}

void takePiece(WordWrapper& wrapper, std::string_view piece, std::string& out) {
    if (piece == "\n") {
        placeWord(wrapper, out);
        endGap(wrapper, out);
        lineBreak(wrapper, out);
    } else if (piece == " ") {
        placeWord(wrapper, out);
        wrapper.gap += ' ';
        ++wrapper.gapSpaces;
    } else if (wrapper.longWord) {
        streamPiece(wrapper, piece, out);
    } else if (isEscape(piece) && wrapper.word.empty()) {
        wrapper.gap += piece;
    } else {
        wrapper.word += piece;
        if (!isEscape(piece) && columnAfterAll(0, wrapper.word) > wrapper.width) {
            startLongWord(wrapper, out);
        }
    }
}

int usableWidth(int width) {
    return width > 0 ? width : kDefaultWidth;
}

}  // namespace

WordWrapper startWrapper(int width) {
    WordWrapper wrapper;
    wrapper.width = usableWidth(width);
    return wrapper;
}

void wrapText(WordWrapper& wrapper, std::string_view text, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = pieceLength(text, at);
        takePiece(wrapper, text.substr(at, length), out);
        at += length;
    }
}

void flushWrap(WordWrapper& wrapper, std::string& out) {
    placeWord(wrapper, out);
    endGap(wrapper, out);
}

void restartRow(WordWrapper& wrapper, int column) {
    wrapper.gap.clear();
    wrapper.gapSpaces = 0;
    wrapper.word.clear();
    wrapper.longWord = false;
    newRow(wrapper, column);
}

void setWrapWidth(WordWrapper& wrapper, int width) {
    if (usableWidth(width) != wrapper.width) {
        wrapper.nextWidth = usableWidth(width);
    } else {
        wrapper.nextWidth = 0;
    }
}

std::string rowForRedraw(const WordWrapper& wrapper) {
    // A row that sets its colour first needs none from before it.
    const std::size_t first = wrapper.row.empty() ? 0 : pieceLength(wrapper.row, 0);
    if (first > 1 && wrapper.row[0] == '\x1b' && wrapper.row[first - 1] == 'm') {
        return wrapper.row;
    }
    return wrapper.rowStyle + wrapper.row;
}

}  // namespace vrdol
