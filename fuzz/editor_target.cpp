// Fuzz target: the line editor. The first byte gives the screen's width (1 to 100), the second
// the prompt's columns; every other byte is a key byte as a terminal sends it (escape
// sequences, UTF-8, control keys, Tab, history keys), decoded by the key decoder and fed to the
// editor, line after line, each finished line joining the history; but 0xFE and the byte after
// it make the window 1 to 100 columns wide, as a terminal that keeps its rows does, and the
// editor draws the line again. After every key the screen,
// played on a model terminal that refuses moves terminals disagree on, must show the prompt and
// the line with the cursor in its place; the line never holds more than 255 bytes, nor a
// broken UTF-8 letter while every character typed so far was a whole one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "platform/encoding.h"
#include "platform/key_decoder.h"
#include "platform/line_editor.h"
#include "screen_model.h"

namespace vrdol::fuzz {

namespace {

std::vector<std::string> glyphsOf(std::string_view bytes) {
    std::vector<std::string> glyphs;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = characterLengthAt(bytes, i);
        glyphs.push_back(encodeForTerminal(bytes.substr(i, length)));
        i += length;
    }
    return glyphs;
}

// True when every byte of `bytes` from 0x80 up belongs to a whole UTF-8 letter.
bool wholeLetters(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = characterLengthAt(bytes, i);
        if (length == 1 && static_cast<unsigned char>(bytes[i]) >= 0x80) {
            return false;
        }
        i += length;
    }
    return true;
}

Completions completeForFuzz(std::string_view before) {
    Completions completions;
    const std::size_t space = before.find(' ');
    if (space == std::string_view::npos) {
        completions.names = {"jdi", "j", "zabij", "zahod", "seber", "inv", "i"};
        completions.spaceAfterLone = true;
        return completions;
    }
    completions.wordStart = std::min(before.find_first_not_of(' ', space), before.size());
    completions.names = {"Krysa", "Kr\xC3\xA1l",        "kralik", "Sklep", "stary mec",
                         "S",     std::string(200, 'n')};
    return completions;
}

struct EditorRun {
    harness::ScreenModel screen;
    std::string prompt;
    std::vector<std::string> history;
    LineEditor editor;
    bool typedWhole = true;  // every character typed so far was a whole one
    int lines = 0;

    EditorRun(int width, int promptColumns)
        : screen(width), prompt(static_cast<std::size_t>(promptColumns), '>') {
        startPrompt();
    }

    void startPrompt() {
        screen.play(prompt);
        LineSetup setup;
        setup.prompt = prompt;
        setup.startColumn = static_cast<int>(prompt.size());
        setup.width = screen.width;
        setup.history = &history;
        setup.completer = completeForFuzz;
        editor = startLine(std::move(setup));
    }

    void check() const {
        require(screen.fault.empty(), "the editor relies on what terminals disagree on");
        require(editor.line.size() <= kEditedLineMax, "the line holds more than 255 bytes");
        require(!typedWhole || wholeLetters(editor.line), "a whole letter typed was broken");
        std::string_view line = editor.line;
        const std::string mismatch = screen.lineMismatch(
            glyphsOf(prompt), glyphsOf(line), glyphsOf(line.substr(0, editor.cursor)).size());
        require(mismatch.empty(), "the screen does not show the line the game gets");
    }

    void resize(int width) {
        screen.resize(width);
        std::string out;
        redrawLine(editor, width, out);
        screen.play(out);
        check();
    }

    void press(const KeyEvent& key) {
        if (key.key == Key::CHARACTER && !wholeLetters(key.text)) {
            typedWhole = false;
        }
        std::string out;
        const EditStatus status = editLine(editor, key, out);
        screen.play(out);
        if (status == EditStatus::EDITING) {
            check();
            return;
        }
        if (status == EditStatus::DONE) {
            require(screen.column == 0 && !screen.wrapPending,
                    "a finished line leaves the cursor inside a row");
            require(screen.fault.empty(), "the editor relies on what terminals disagree on");
            if (!editor.line.empty() && (history.empty() || history.back() != editor.line)) {
                history.push_back(editor.line);
            }
        } else {
            require(status == EditStatus::INTERRUPTED || out.empty(),
                    "the end of the input writes to the screen");
            screen.play("\n");
        }
        ++lines;
        startPrompt();
    }
};

}  // namespace

}  // namespace vrdol::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vrdol;
    using namespace vrdol::fuzz;
    if (size < 2) {
        return 0;
    }
    const int width = 1 + data[0] % 100;
    EditorRun run(width, data[1] % width);
    KeyDecoder decoder;
    std::vector<KeyEvent> keys;
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == 0xFE && i + 1 < size) {
            ++i;
            run.resize(1 + data[i] % 100);
            continue;
        }
        decodeKeyByte(decoder, data[i], keys);
        for (const KeyEvent& key : keys) {
            run.press(key);
        }
        keys.clear();
    }
    finishKey(decoder, keys);
    keys.push_back(KeyEvent{Key::INPUT_ENDED, {}});
    for (const KeyEvent& key : keys) {
        run.press(key);
    }
    return 0;
}
