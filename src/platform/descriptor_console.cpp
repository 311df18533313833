#include "platform/descriptor_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "platform/line_split.h"
#include "platform/terminal_codes.h"
#include "platform/terminal_guard.h"
#include "platform/terminal_input.h"

namespace vrdol {

namespace {

// Output is gathered and written in one go before the program waits for anything; a long
// screen is written earlier once this much has gathered.
constexpr std::size_t kFlushThreshold = 16384;

class DescriptorConsole : public Console {
  public:
    DescriptorConsole(int input, int output)
        : input_(input),
          output_(output),
          inputIsTerminal_(::isatty(input) == 1),
          outputIsTerminal_(::isatty(output) == 1) {
        guardTerminal(input, output);
    }

    ~DescriptorConsole() override {
        flush();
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
        pending_ += escape;
    }

    void write(std::string_view text) override {
        pending_ += encodeForTerminal(text);
        if (pending_.size() >= kFlushThreshold) {
            flush();
        }
    }

    void clearScreen() override {
        if (outputIsTerminal_) {
            pending_ += kClearScreen;
        }
    }

    void moveCursor(int column, int row) override {
        if (outputIsTerminal_) {
            pending_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
        }
    }

    std::optional<std::string> readLine() override;
    void waitKey() override;
    void pause(int milliseconds) override;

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
    void flush();
    bool nextByte(char& byte);

    int input_;
    int output_;
    bool inputIsTerminal_;
    bool outputIsTerminal_;
    bool inputEnded_ = false;
    std::optional<Color> color_;  // unknown until the first switch
    std::string pending_;         // output not yet written
    std::string unread_;          // input read but not yet taken
    std::size_t unreadAt_ = 0;
    std::mt19937 generator_;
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

std::optional<std::string> DescriptorConsole::readLine() {
    flush();
    if (inputEnded_) {
        return std::nullopt;
    }
    std::optional<std::string> line = takeLine([this](char& byte) { return nextByte(byte); });
    if (line && !inputIsTerminal_) {
        // Nobody echoes a pipe: show the line as the terminal would have.
        write(*line);
        write("\n");
    }
    return line;
}

void DescriptorConsole::waitKey() {
    flush();
    if (inputEnded_ || !inputIsTerminal_) {
        return;
    }
    setKeyMode(true);
    if (!discardOneKey(input_)) {
        inputEnded_ = true;
    }
    setKeyMode(false);
}

void DescriptorConsole::pause(int milliseconds) {
    flush();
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
