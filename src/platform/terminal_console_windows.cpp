// The real console on Windows: the process's standard input and output, a console window or
// pipes and files. It behaves as the POSIX terminal console does: UTF-8 text wrapped at the
// window's width, colours, lines typed into the one line editor; and on pipes the game's bytes
// only, with every line read written back. A console without escape sequences (older Windows)
// gets its colours as text attributes, wraps by itself and edits lines with its own line input.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/console_line.h"
#include "platform/encoding.h"
#include "platform/line_editor.h"
#include "platform/line_split.h"
#include "platform/random_source.h"
#include "platform/terminal_codes.h"
#include "platform/terminal_console.h"
#include "platform/windows_guard.h"
#include "platform/windows_keys.h"
#include "platform/windows_text.h"
#include "platform/word_wrapper.h"

namespace vrdol {

namespace {

// Output is gathered and written in one go before the program waits for anything; a long
// screen is written earlier once this much has gathered.
constexpr std::size_t kFlushThreshold = 16384;

constexpr wchar_t kEndOfInputKey = L'\x1a';  // Ctrl-Z, then Enter: the console's end of input

class WindowsConsole : public Console {
  public:
    WindowsConsole()
        : input_(::GetStdHandle(STD_INPUT_HANDLE)),
          output_(::GetStdHandle(STD_OUTPUT_HANDLE)),
          abilities_(guardConsole(input_, output_)),
          wraps_(abilities_.outputIsConsole && abilities_.virtualTerminal),
          wrapper_(startWrapper(wraps_ ? windowWidth() : 0)) {}

    ~WindowsConsole() override {
        showAll();
        if (wraps_ && wrapper_.column != 0) {
            pending_ += '\n';  // the shell's prompt gets a row of its own
            restartRow(wrapper_, 0);
            flush();
        }
        releaseConsole();
    }

    WindowsConsole(const WindowsConsole&) = delete;
    WindowsConsole& operator=(const WindowsConsole&) = delete;

    void setColor(Color color) override;

    void write(std::string_view text) override {
        if (wraps_) {
            followWidth();
            wrapText(wrapper_, encodeForTerminal(text), pending_);
        } else {
            pending_ += encodeForTerminal(text);
        }
        if (pending_.size() >= kFlushThreshold) {
            flush();
        }
    }

    void clearScreen() override;
    void moveCursor(int column, int row) override;
    std::optional<std::string> readLine() override { return readLineWith(LineOptions{}); }
    std::optional<std::string> readLineWith(const LineOptions& options) override;
    void waitKey() override;

    void pause(int milliseconds) override {
        showAll();
        if (milliseconds > 0) {
            ::Sleep(static_cast<DWORD>(milliseconds));
        }
    }

    void seedRandom() override { seedFromClock(random_); }
    unsigned random(unsigned n) override { return drawRandom(random_, n); }

  private:
    void flush();
    void showAll();
    int windowWidth() const;
    int bufferWidth() const;
    void followWidth();
    bool nextByte(char& byte);
    std::optional<std::string> readConsoleLine();
    std::optional<std::string> editLineHere(const LineOptions& options);
    bool nextKey(KeyEvent& key, LineEditor& editor);

    HANDLE input_;
    HANDLE output_;
    ConsoleAbilities abilities_;
    bool wraps_;  // the game wraps its output (a console with escape sequences)
    WordWrapper wrapper_;
    bool widthKnown_ = false;  // the window's width was asked since the last flush
    bool inputEnded_ = false;
    std::optional<Color> color_;  // none set yet
    std::string pending_;         // output not yet written
    std::string unread_;          // piped input read but not yet taken
    std::size_t unreadAt_ = 0;
    ConsoleKeys keyState_;
    std::vector<KeyEvent> keys_;  // keys of one console event not yet taken
    std::size_t keysAt_ = 0;
    std::vector<std::string> history_;  // the lines read with history, oldest first
    RandomSource random_;
};

void WindowsConsole::flush() {
    ConsoleLock lock;
    std::string_view rest = pending_;
    while (!rest.empty()) {
        DWORD written = 0;
        const DWORD size = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1 << 20));
        if (!::WriteFile(output_, rest.data(), size, &written, nullptr) || written == 0) {
            break;  // nobody reads the output any more; what is left is lost
        }
        rest.remove_prefix(written);
    }
    pending_.clear();
    widthKnown_ = false;
}

// Everything written so far on the screen, also what the wrapper holds back, before a wait.
void WindowsConsole::showAll() {
    if (wraps_) {
        flushWrap(wrapper_, pending_);
    }
    flush();
}

// The columns the window shows; where the game breaks its lines.
int WindowsConsole::windowWidth() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(output_, &info)) {
        return 0;
    }
    return info.srWindow.Right - info.srWindow.Left + 1;
}

// The columns of the screen buffer; where the console itself goes on to the next row.
int WindowsConsole::bufferWidth() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    return ::GetConsoleScreenBufferInfo(output_, &info) ? info.dwSize.X : 0;
}

// The window's width after the player resized it, for the rows from the next one on.
void WindowsConsole::followWidth() {
    if (!widthKnown_) {
        setWrapWidth(wrapper_, windowWidth());
        widthKnown_ = true;
    }
}

void WindowsConsole::setColor(Color color) {
    const std::string_view escape = colorEscape(colorNumber(color));
    if (!abilities_.outputIsConsole || color == color_ || escape.empty()) {
        return;
    }
    color_ = color;
    if (abilities_.virtualTerminal) {
        wrapText(wrapper_, escape, pending_);
        return;
    }
    // The PC colour numbers are the console's foreground attribute bits (blue 1, green 2,
    // red 4, bright 8); the background stays as found.
    flush();
    ConsoleLock lock;
    const WORD background = abilities_.foundAttributes & 0xF0;
    ::SetConsoleTextAttribute(output_, static_cast<WORD>(background | colorNumber(color)));
}

void WindowsConsole::clearScreen() {
    if (!abilities_.outputIsConsole) {
        return;
    }
    if (abilities_.virtualTerminal) {
        flushWrap(wrapper_, pending_);
        pending_ += kClearScreen;
        restartRow(wrapper_, 0);
        return;
    }
    flush();
    ConsoleLock lock;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(output_, &info)) {
        return;
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    ::FillConsoleOutputCharacterW(output_, L' ', cells, COORD{0, 0}, &done);
    ::FillConsoleOutputAttribute(output_, info.wAttributes, cells, COORD{0, 0}, &done);
    ::SetConsoleCursorPosition(output_, COORD{0, 0});
}

void WindowsConsole::moveCursor(int column, int row) {
    if (!abilities_.outputIsConsole) {
        return;
    }
    if (abilities_.virtualTerminal) {
        flushWrap(wrapper_, pending_);
        pending_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
        restartRow(wrapper_, column > 0 ? column - 1 : 0);
        return;
    }
    flush();
    ConsoleLock lock;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(output_, &info)) {
        const COORD at{static_cast<SHORT>(info.srWindow.Left + column - 1),
                       static_cast<SHORT>(info.srWindow.Top + row - 1)};
        ::SetConsoleCursorPosition(output_, at);
    }
}

// The next byte of piped input; false once the input has ended, which is remembered.
bool WindowsConsole::nextByte(char& byte) {
    if (unreadAt_ == unread_.size()) {
        unread_.clear();
        unreadAt_ = 0;
        char chunk[4096];
        DWORD got = 0;
        if (inputEnded_ || !::ReadFile(input_, chunk, sizeof chunk, &got, nullptr) || got == 0) {
            inputEnded_ = true;  // the end of a file, a closed pipe, or a read error
            return false;
        }
        unread_.assign(chunk, got);
    }
    byte = unread_[unreadAt_++];
    return true;
}

// One line as the console edits and echoes it. Ctrl-Z at its start, then Enter, ends the input.
std::optional<std::string> WindowsConsole::readConsoleLine() {
    std::wstring typed;
    while (typed.empty() || typed.back() != L'\n') {
        wchar_t chunk[512];
        DWORD got = 0;
        // Nothing read at all: Ctrl-C or Ctrl-Break, whose handler is ending the process.
        if (!::ReadConsoleW(input_, chunk, sizeof chunk / sizeof chunk[0], &got, nullptr) ||
            got == 0) {
            inputEnded_ = true;
            return std::nullopt;
        }
        typed.append(chunk, got);
    }
    if (typed.front() == kEndOfInputKey) {
        inputEnded_ = true;
        return std::nullopt;
    }
    typed.pop_back();
    if (!typed.empty() && typed.back() == L'\r') {
        typed.pop_back();
    }
    std::string line = utf8FromUtf16(typed);
    line.resize(std::min(line.size(), kMaxLineBytes));
    return line;
}

std::optional<std::string> WindowsConsole::readLineWith(const LineOptions& options) {
    showAll();
    if (inputEnded_) {
        return std::nullopt;
    }
    if (abilities_.editsLines) {
        return editLineHere(options);
    }
    if (abilities_.inputIsConsole) {
        return readConsoleLine();
    }
    std::optional<std::string> line = takeLine([this](char& byte) { return nextByte(byte); });
    if (line) {
        // Nobody echoes a pipe: show the line as the console would have.
        write(*line);
        write("\n");
    }
    return line;
}

void WindowsConsole::waitKey() {
    showAll();
    if (inputEnded_ || !abilities_.inputIsConsole) {
        return;
    }
    INPUT_RECORD record{};
    DWORD got = 0;
    do {
        if (!::ReadConsoleInputW(input_, &record, 1, &got)) {
            inputEnded_ = true;
            return;
        }
    } while (got == 0 || !isKeyPress(record));
}

// The next key for the line editor, from the keys of the last console event or from new events;
// a resized window draws the line again at its new width. Key::INPUT_ENDED when the console
// gives no more events.
bool WindowsConsole::nextKey(KeyEvent& key, LineEditor& editor) {
    while (keysAt_ == keys_.size()) {
        keys_.clear();
        keysAt_ = 0;
        INPUT_RECORD record{};
        DWORD got = 0;
        if (!::ReadConsoleInputW(input_, &record, 1, &got)) {
            inputEnded_ = true;
            key = KeyEvent{Key::INPUT_ENDED, {}};
            return false;
        }
        if (got == 1 && record.EventType == KEY_EVENT) {
            translateKeyEvent(record.Event.KeyEvent, keyState_, keys_);
        } else if (got == 1 && record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
            setWrapWidth(wrapper_, windowWidth());
            redrawLine(editor, bufferWidth(), pending_);
            flush();
        }
    }
    key = keys_[keysAt_++];
    return true;
}

// One line typed into the line editor right after the prompt the wrapper holds, with the
// history and the completion that `options` ask for.
std::optional<std::string> WindowsConsole::editLineHere(const LineOptions& options) {
    LineEditor editor =
        startLine(lineAfterPrompt(wrapper_, bufferWidth(), options, history_, pending_));
    for (;;) {
        KeyEvent key;
        nextKey(key, editor);
        const EditStatus status = editLine(editor, key, pending_);
        if (status == EditStatus::EDITING) {
            flush();
            continue;
        }
        if (status == EditStatus::INTERRUPTED) {
            // Ctrl-C is a console event here, so this comes only if the player turned that off.
            flush();
            ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
            continue;
        }
        if (status == EditStatus::END_OF_INPUT) {
            inputEnded_ = true;
            flush();
            return std::nullopt;
        }
        std::string line = acceptLine(editor, options, wrapper_, history_);
        flush();
        return line;
    }
}

}  // namespace

std::unique_ptr<Console> openTerminalConsole() {
    return std::make_unique<WindowsConsole>();
}

}  // namespace vrdol
