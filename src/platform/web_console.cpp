#include "platform/web_console.h"

#include <chrono>
#include <optional>
#include <random>

#include "platform/encoding.h"
#include "platform/terminal_codes.h"

namespace vrdol {

namespace {

constexpr char kEnter = '\r';
constexpr char kLineFeed = '\n';
constexpr char kBackspace = '\x7f';
constexpr char kCtrlH = '\b';
constexpr char kCtrlD = '\x04';
constexpr char kTab = '\t';
constexpr char kEscape = '\x1b';

// Removes the last whole UTF-8 character of `line` (its lead byte and continuation bytes).
void dropLastCharacter(std::string& line) {
    while (!line.empty()) {
        const auto byte = static_cast<unsigned char>(line.back());
        line.pop_back();
        if ((byte & 0xC0) != 0x80) {
            return;
        }
    }
}

class WebConsole : public Console {
  public:
    explicit WebConsole(PageHost& host) : host_(host) {}
    ~WebConsole() override { flush(); }

    WebConsole(const WebConsole&) = delete;
    WebConsole& operator=(const WebConsole&) = delete;

    void setColor(Color color) override {
        const std::string_view escape = colorEscape(colorNumber(color));
        if (color_ == color || escape.empty()) {
            return;
        }
        color_ = color;
        pending_ += escape;
    }

    void write(std::string_view text) override { pending_ += encodeForTerminal(text); }
    void clearScreen() override { pending_ += kClearScreen; }

    void moveCursor(int column, int row) override {
        pending_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
    }

    std::optional<std::string> readLine() override;

    void waitKey() override {
        flush();
        if (!inputEnded_ && host_.nextKey(KeyWait::Key).empty()) {
            inputEnded_ = true;
        }
    }

    void pause(int milliseconds) override {
        flush();
        if (milliseconds > 0) {
            host_.sleep(milliseconds);
        }
    }

    void seedRandom() override {
        auto now = std::chrono::system_clock::now().time_since_epoch().count();
        generator_.seed(static_cast<std::mt19937::result_type>(now));
    }

    unsigned random(unsigned n) override {
        if (n == 0) {
            return 0;
        }
        return std::uniform_int_distribution<unsigned>(0, n - 1)(generator_);
    }

  private:
    void flush() {
        if (!pending_.empty()) {
            host_.show(pending_);
            pending_.clear();
        }
    }

    // Shows at once what the typing did to the line.
    void echo(std::string_view text) {
        pending_ += text;
        flush();
    }

    PageHost& host_;
    bool inputEnded_ = false;
    std::optional<Color> color_;  // none until the first change
    std::string pending_;         // output not yet shown
    std::mt19937 generator_;
};

// The plain line input of a terminal: typing goes in at the end and is echoed in the colour in
// force, Backspace takes back one whole character, Enter ends the line, Ctrl-D on an empty line
// ends the input. Other control keys and escape sequences (arrows, function keys) are ignored.
// A key that would make the line longer than a short text is refused, so the screen shows
// exactly what the game gets.
std::optional<std::string> WebConsole::readLine() {
    flush();
    if (inputEnded_) {
        return std::nullopt;
    }
    std::string line;
    for (;;) {
        const std::string key = host_.nextKey(KeyWait::Line);
        if (key.empty() || (key[0] == kCtrlD && line.empty())) {
            inputEnded_ = true;
            echo("\n");
            return line.empty() ? std::nullopt : std::optional<std::string>(line);
        }
        if (key[0] == kEnter || key[0] == kLineFeed) {
            echo("\n");
            return line;
        }
        if (key[0] == kBackspace || key[0] == kCtrlH) {
            if (!line.empty()) {
                dropLastCharacter(line);
                echo("\b \b");
            }
            continue;
        }
        const bool control = static_cast<unsigned char>(key[0]) < 0x20 || key[0] == kEscape;
        if ((control && key[0] != kTab) || line.size() + key.size() > kMaxLineBytes) {
            continue;
        }
        line += key;
        echo(encodeForTerminal(key));
    }
}

}  // namespace

std::unique_ptr<Console> openWebConsole(PageHost& host) {
    return std::make_unique<WebConsole>(host);
}

}  // namespace vrdol
