#include "platform/web_console.h"

#include <optional>
#include <vector>

#include "platform/console_line.h"
#include "platform/encoding.h"
#include "platform/key_decoder.h"
#include "platform/line_editor.h"
#include "platform/random_source.h"
#include "platform/terminal_codes.h"
#include "platform/word_wrapper.h"

namespace vrdol {

namespace {

// The keys of one key press of the page: the page sends each key whole, so nothing of it is
// left open for the next one. An empty text is the end of the input.
std::vector<KeyEvent> decodeKey(std::string_view key) {
    std::vector<KeyEvent> keys;
    if (key.empty()) {
        keys.push_back({Key::INPUT_ENDED, {}});
        return keys;
    }
    KeyDecoder decoder;
    for (char byte : key) {
        decodeKeyByte(decoder, static_cast<unsigned char>(byte), keys);
    }
    if (keyPending(decoder)) {
        finishKey(decoder, keys);
    }
    return keys;
}

class WebConsole : public Console {
  public:
    explicit WebConsole(PageHost& host) : host_(host), wrapper_(startWrapper(host.columns())) {}
    ~WebConsole() override { flush(); }

    WebConsole(const WebConsole&) = delete;
    WebConsole& operator=(const WebConsole&) = delete;

    void setColor(Color color) override {
        const std::string_view escape = colorEscape(colorNumber(color));
        if (color_ == color || escape.empty()) {
            return;
        }
        color_ = color;
        wrapText(wrapper_, escape, pending_);
    }

    void write(std::string_view text) override {
        wrapText(wrapper_, encodeForTerminal(text), pending_);
    }

    void clearScreen() override {
        flushWrap(wrapper_, pending_);
        pending_ += kClearScreen;
        restartRow(wrapper_, 0);
    }

    void moveCursor(int column, int row) override {
        flushWrap(wrapper_, pending_);
        pending_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
        restartRow(wrapper_, column - 1);
    }

    std::optional<std::string> readLine() override { return readLineWith(LineOptions{}); }
    std::optional<std::string> readLineWith(const LineOptions& options) override;

    void waitKey() override {
        flush();
        if (!inputEnded_ && host_.nextKey(KeyWait::KEY).empty()) {
            inputEnded_ = true;
        }
    }

    void pause(int milliseconds) override {
        flush();
        if (milliseconds > 0) {
            host_.sleep(milliseconds);
        }
    }

    void seedRandom() override { seedFromClock(random_); }
    unsigned random(unsigned n) override { return drawRandom(random_, n); }

  private:
    // Everything written so far, held-back spaces and word ends too, goes to the page.
    void flush() {
        flushWrap(wrapper_, pending_);
        if (!pending_.empty()) {
            host_.show(pending_);
            pending_.clear();
        }
    }

    PageHost& host_;
    WordWrapper wrapper_;
    bool inputEnded_ = false;
    std::optional<Color> color_;        // none until the first change
    std::string pending_;               // output not yet shown
    std::vector<std::string> history_;  // the lines read with history, oldest first
    RandomSource random_;
};

// The line is typed in the line editor after what the row already shows (the prompt), in the
// colour in force, with the history of this run and the completion that `options` offer. Ctrl-C,
// which ends the program at a terminal, means nothing in the page.
std::optional<std::string> WebConsole::readLineWith(const LineOptions& options) {
    flush();
    if (inputEnded_) {
        return std::nullopt;
    }
    std::string rowEnd;
    LineEditor editor =
        startLine(lineAfterPrompt(wrapper_, wrapper_.width, options, history_, rowEnd));
    if (!rowEnd.empty()) {
        host_.show(rowEnd);
    }
    for (;;) {
        for (const KeyEvent& key : decodeKey(host_.nextKey(KeyWait::LINE))) {
            if (key.key == Key::INTERRUPT) {
                continue;
            }
            std::string screen;
            const EditStatus status = editLine(editor, key, screen);
            if (!screen.empty()) {
                host_.show(screen);
            }
            if (key.key == Key::INPUT_ENDED || status == EditStatus::END_OF_INPUT) {
                inputEnded_ = true;
            }
            if (status == EditStatus::END_OF_INPUT) {
                return std::nullopt;
            }
            if (status == EditStatus::DONE) {
                return acceptLine(editor, options, wrapper_, history_);
            }
        }
    }
}

}  // namespace

std::unique_ptr<Console> openWebConsole(PageHost& host) {
    return std::make_unique<WebConsole>(host);
}

}  // namespace vrdol
