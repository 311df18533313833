#include "platform/descriptor_console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console_line.h"
#include "platform/encoding.h"
#include "platform/line_editor.h"
#include "platform/line_split.h"
#include "platform/random_source.h"
#include "platform/terminal_codes.h"
#include "platform/terminal_guard.h"
#include "platform/terminal_input.h"
#include "platform/word_wrapper.h"

namespace vrdol {

namespace {

// Output is gathered and written in one go before the program waits for anything; a long
// screen is written earlier once this much has gathered.
constexpr std::size_t kFlushThreshold = 16384;

// The columns of the terminal `fd`; 0 when it tells none.
int terminalWidth(int fd) {
    winsize size{};
    return ::ioctl(fd, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// On a terminal, output is wrapped at the window's width. When both ends are one terminal the
// console holds the terminal in its own modes for its whole life and edits every line itself;
// otherwise lines are read as they come and a pipe's lines are echoed.
class DescriptorConsole : public Console {
  public:
    DescriptorConsole(int input, int output)
        : input_(input),
          output_(output),
          inputIsTerminal_(::isatty(input) == 1),
          outputIsTerminal_(::isatty(output) == 1),
          editing_(inputIsTerminal_ && outputIsTerminal_),
          wrapper_(startWrapper(outputIsTerminal_ ? terminalWidth(output) : 0)) {
        keys_.fd = input;
        keys_.readSize = editing_ ? keys_.readSize : 1;
        guardTerminal(input, output);
        keys_.wakeFd = wakeDescriptor();
        if (editing_) {
            setKeyMode(true);
        }
    }

    ~DescriptorConsole() override {
        showAll();
        if (outputIsTerminal_ && wrapper_.column != 0) {
            pending_ += '\n';  // the shell's prompt gets a row of its own
            restartRow(wrapper_, 0);
            flush();
        }
        releaseTerminal();
    }

    DescriptorConsole(const DescriptorConsole&) = delete;
    DescriptorConsole& operator=(const DescriptorConsole&) = delete;

    void setColor(Color color) override {
        const std::string_view escape = colorEscape(colorNumber(color));
        if (!outputIsTerminal_ || color == color_ || escape.empty()) {
            return;
        }
        color_ = color;
        noteColor(color);
        wrapText(wrapper_, escape, pending_);
    }

    void write(std::string_view text) override {
        if (outputIsTerminal_) {
            followWidth();
            wrapText(wrapper_, encodeForTerminal(text), pending_);
        } else {
            pending_ += encodeForTerminal(text);
        }
        if (pending_.size() >= kFlushThreshold) {
            flush();
        }
    }

    void clearScreen() override {
        if (outputIsTerminal_) {
            flushWrap(wrapper_, pending_);
            pending_ += kClearScreen;
            restartRow(wrapper_, 0);
        }
    }

    void moveCursor(int column, int row) override {
        if (outputIsTerminal_) {
            flushWrap(wrapper_, pending_);
            pending_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
            restartRow(wrapper_, column > 0 ? column - 1 : 0);
        }
    }

    std::optional<std::string> readLine() override { return readLineWith(LineOptions{}); }
    std::optional<std::string> readLineWith(const LineOptions& options) override;
    void waitKey() override;
    void pause(int milliseconds) override;

    void seedRandom() override { seedFromClock(random_); }
    unsigned random(unsigned n) override { return drawRandom(random_, n); }

  private:
    void flush();
    void showAll();
    int followWidth();
    bool nextByte(char& byte);
    std::optional<std::string> editLineHere(const LineOptions& options);
    void redrawAfterSignal(LineEditor& editor);

    int input_;
    int output_;
    bool inputIsTerminal_;
    bool outputIsTerminal_;
    bool editing_;
    bool inputEnded_ = false;
    std::optional<Color> color_;  // unknown until the first switch
    WordWrapper wrapper_;
    std::string pending_;  // output not yet written
    std::string unread_;   // input read but not yet taken, for lines nobody edits
    std::size_t unreadAt_ = 0;
    TerminalKeys keys_;                 // keys typed on a terminal, typed ahead ones too
    std::vector<std::string> history_;  // the lines read with history, oldest first
    RandomSource random_;
};

void DescriptorConsole::flush() {
    std::string_view rest = pending_;
    while (!rest.empty()) {
        ssize_t written = ::write(output_, rest.data(), rest.size());
        if (written > 0) {
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            pollfd entry{output_, POLLOUT, 0};
            ::poll(&entry, 1, -1);
        } else if (written < 0 && errno != EINTR) {
            break;  // nobody reads the output any more; what is left is lost
        }
    }
    pending_.clear();
    noteLineStart(wrapper_.column == 0);
}

// Everything written so far on the screen, also what the wrapper holds back, before a wait.
void DescriptorConsole::showAll() {
    if (outputIsTerminal_) {
        flushWrap(wrapper_, pending_);
    }
    flush();
}

// The window's width after a resize, for the rows from the next one on.
int DescriptorConsole::followWidth() {
    if (takeResized()) {
        setWrapWidth(wrapper_, terminalWidth(output_));
    }
    return wrapper_.nextWidth > 0 ? wrapper_.nextWidth : wrapper_.width;
}

// The next input byte; false once the input has ended, which is remembered.
bool DescriptorConsole::nextByte(char& byte) {
    if (unreadAt_ == unread_.size()) {
        unread_.clear();
        unreadAt_ = 0;
        if (inputEnded_ || !readMore(input_, unread_)) {
            inputEnded_ = true;
            return false;
        }
    }
    byte = unread_[unreadAt_++];
    return true;
}

std::optional<std::string> DescriptorConsole::readLineWith(const LineOptions& options) {
    showAll();
    if (inputEnded_) {
        return std::nullopt;
    }
    if (editing_) {
        return editLineHere(options);
    }
    std::optional<std::string> line = takeLine([this](char& byte) { return nextByte(byte); });
    if (line && !inputIsTerminal_) {
        // Nobody echoes a pipe: show the line as the terminal would have.
        write(*line);
        write("\n");
    }
    return line;
}

// A resize or a resume came while a line was typed: the line is drawn again.
void DescriptorConsole::redrawAfterSignal(LineEditor& editor) {
    const bool resized = takeResized();
    const bool resumed = takeResumed();
    if (resized) {
        setWrapWidth(wrapper_, terminalWidth(output_));
        redrawLine(editor, followWidth(), pending_);
    } else if (resumed) {
        redrawLineHere(editor, pending_);
    }
    flush();
}

std::optional<std::string> DescriptorConsole::editLineHere(const LineOptions& options) {
    takeResumed();  // a resume before this line changed nothing of it
    LineEditor editor =
        startLine(lineAfterPrompt(wrapper_, followWidth(), options, history_, pending_));
    for (;;) {
        KeyEvent key;
        if (nextKey(keys_, key) == KeyRead::INTERRUPTED) {
            redrawAfterSignal(editor);
            continue;
        }
        const EditStatus status = editLine(editor, key, pending_);
        if (status == EditStatus::EDITING) {
            flush();
            continue;
        }
        if (status == EditStatus::INTERRUPTED) {
            flush();
            ::raise(SIGINT);  // as the terminal itself would have sent it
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

void DescriptorConsole::waitKey() {
    showAll();
    if (inputEnded_ || !inputIsTerminal_) {
        return;
    }
    if (!editing_) {
        setKeyMode(true);
        // What a line read took from the terminal beyond its line is typed ahead too.
        addKeyBytes(keys_, std::string_view(unread_).substr(unreadAt_));
        unread_.clear();
        unreadAt_ = 0;
    }
    KeyEvent key;
    while (nextKey(keys_, key) == KeyRead::INTERRUPTED) {
    }
    if (key.key == Key::INPUT_ENDED) {
        inputEnded_ = true;
    }
    if (!editing_) {
        setKeyMode(false);
    }
}

void DescriptorConsole::pause(int milliseconds) {
    showAll();
    if (milliseconds <= 0) {
        return;
    }
    timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace

std::unique_ptr<Console> openDescriptorConsole(int input, int output) {
    return std::make_unique<DescriptorConsole>(input, output);
}

}  // namespace vrdol
