// The real console on pipes and on a pseudo-terminal of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/descriptor_console.h"
#include "pty.h"

namespace vrdol {
namespace {

using harness::PtyPair;

// A pipe that owns both its ends; -1 marks an end that is not open, either because pipe() failed
// or because it was closed.
struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
    Pipe() {
        int fds[2];
        if (::pipe(fds) == 0) {
            readEnd = fds[0];
            writeEnd = fds[1];
        }
    }
    ~Pipe() {
        closeWrite();
        if (readEnd >= 0) {
            ::close(readEnd);
        }
    }
    // Lets the reader see the end of the input, which comes once no write end is open. The -1
    // keeps the destructor from closing the same number again, by when it could belong to another
    // descriptor.
    void closeWrite() {
        if (writeEnd >= 0) {
            ::close(writeEnd);
            writeEnd = -1;
        }
    }
};

// Everything `fd` gives until it has been quiet for `quietMs` (or has ended).
std::string readUntilQuiet(int fd, int quietMs = 100) {
    std::string out;
    // The quiet time starts anew with each piece that arrives, so the whole read can take longer
    // than `quietMs`.
    for (;;) {
        std::size_t before = out.size();
        if (!harness::readSome(fd, out, quietMs) || out.size() == before) {
            return out;
        }
    }
}

// A fresh pseudo-terminal for each test: the console under test sits on the slave side, while the
// test holds the master side, where it types keys and reads what the screen would show.
struct PtyFixture : ::testing::Test {
    PtyPair pty;
    void SetUp() override {
        std::optional<PtyPair> pair = harness::openPtyPair();
        ASSERT_TRUE(pair);
        pty = *pair;
    }
    void TearDown() override {
        ::close(pty.slave);
        ::close(pty.master);
    }
    // One descriptor serves as both input and output, as on a real terminal.
    std::unique_ptr<Console> open() { return openDescriptorConsole(pty.slave, pty.slave); }
    // The modes belong to the terminal and not to a descriptor, so this sees what the console has
    // set through its own use of the slave.
    termios modes() {
        termios now{};
        ::tcgetattr(pty.slave, &now);
        return now;
    }
    // Bytes written to the master arrive at the slave as if typed.
    bool typing(std::string_view bytes) { return harness::writeAll(pty.master, bytes); }
    // readLine, but a read still waiting after a second is ended by a typed line, so a console
    // that forgets the end of its input fails the test instead of hanging it.
    std::optional<std::string> readLineUnblocked(Console& console) {
        // The read runs on its own thread so that this one can watch the time. If it has to be
        // woken, the result is the typed text instead of nullopt, and the caller's comparison
        // fails.
        std::future<std::optional<std::string>> line =
            std::async(std::launch::async, [&console] { return console.readLine(); });
        if (line.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            typing("(was waiting)\n");
        }
        return line.get();
    }
};

// `lines` is what readLine returns up to the end of the input; `echo` is all the output pipe
// receives, where each line ends in a line feed even if the input had none.
struct LineCase {
    const char* what;
    std::string input;
    std::vector<std::string> lines;
    std::string echo;
};

TEST(PipedConsole, ReadsLinesEchoesThemAndRemembersTheEnd) {
    const std::string x255(255, 'x');
    // The limit is 255 bytes without the line end. Of 300 x's and "yy", 255 are kept and 47
    // dropped, and "next" still starts a line of its own. With 254 bytes and CR LF, the CR must
    // not count as the 255th byte.
    const LineCase cases[] = {
        {"LF line ends", "one\ntwo\n", {"one", "two"}, "one\ntwo\n"},
        {"CR LF line ends", "crlf\r\nnext\r\n", {"crlf", "next"}, "crlf\nnext\n"},
        {"a lone CR is part of the line", "lone\rcr\n", {"lone\rcr"}, "lone♪cr\n"},
        {"empty lines", "\n\n", {"", ""}, "\n\n"},
        {"no input at all", "", {}, ""},
        {"last line without line end", "a\nlast", {"a", "last"}, "a\nlast\n"},
        {"input ends after a CR", "cr\r", {"cr\r"}, "cr♪\n"},
        {"255 bytes kept whole", x255 + "\n", {x255}, x255 + "\n"},
        {"the rest of a long line is dropped",
         std::string(300, 'x') + "yy\nnext\n",
         {x255, "next"},
         x255 + "\nnext\n"},
        {"CR LF right at the limit",
         std::string(254, 'x') + "\r\n",
         {std::string(254, 'x')},
         std::string(254, 'x') + "\n"},
        {"CR LF past the limit", x255 + "\r\n", {x255}, x255 + "\n"},
        {"typed escape is echoed harmless", "\x1b[31mred\n", {"\x1b[31mred"}, "←[31mred\n"},
    };
    for (const LineCase& c : cases) {
        Pipe input;
        Pipe output;
        // The whole input is written before anything reads it, which works because these inputs
        // are small enough for the pipe's buffer.
        ASSERT_TRUE(harness::writeAll(input.writeEnd, c.input)) << c.what;
        // Without this the console would wait for more input after the last line instead of
        // finding the end.
        input.closeWrite();
        {
            // The inner scope destroys the console before the output is read, so whatever it still
            // writes on the way out is part of the comparison.
            std::unique_ptr<Console> console =
                openDescriptorConsole(input.readEnd, output.writeEnd);
            console->setColor(Color::LIGHT_GRAY);  // no terminal: no escape sequence
            std::vector<std::string> lines;
            // An empty line is still an optional with a value, so the loop goes on past it and
            // stops at nullopt alone.
            while (std::optional<std::string> line = console->readLine()) {
                lines.push_back(*line);
            }
            EXPECT_EQ(lines, c.lines) << c.what;
            // The end must hold for later reads, and a key wait in between must not change that.
            EXPECT_EQ(console->readLine(), std::nullopt) << c.what;
            console->waitKey();  // returns at once
            EXPECT_EQ(console->readLine(), std::nullopt) << c.what;
        }
        output.closeWrite();
        EXPECT_EQ(readUntilQuiet(output.readEnd), c.echo) << c.what;
    }
}

TEST(PipedConsole, WritesPlainTextAndWaitsNoKey) {
    Pipe input;
    Pipe output;
    harness::writeAll(input.writeEnd, "3\n4\n");
    input.closeWrite();
    {
        std::unique_ptr<Console> console = openDescriptorConsole(input.readEnd, output.writeEnd);
        // On a pipe these calls leave no trace: the expected output below has no escape sequences.
        console->clearScreen();
        console->moveCursor(1, 5);
        console->setColor(Color::RED);
        // The byte 0xA0 is one character in the game's encoding and comes out as the UTF-8 "á".
        console->write("Nov\xA0 hra\n");
        console->setColor(Color::WHITE);
        console->write("Tvoje volba: ");
        EXPECT_EQ(console->readLine(), "3");
        console->waitKey();  // consumes nothing: the next line is still there
        EXPECT_EQ(console->readLine(), "4");
    }
    output.closeWrite();
    // The echoed "3" follows the prompt on the same row, as it would had someone typed it there.
    EXPECT_EQ(readUntilQuiet(output.readEnd), "Nová hra\nTvoje volba: 3\n4\n");
}

TEST(PipedConsole, PauseFlushesAndSleeps) {
    Pipe input;
    Pipe output;
    std::unique_ptr<Console> console = openDescriptorConsole(input.readEnd, output.writeEnd);
    console->write("before the pause");
    auto start = std::chrono::steady_clock::now();
    // The text has no line feed and the console is still alive when the pipe is read, so it can
    // only have arrived because the pause flushed it.
    console->pause(150);
    auto slept = std::chrono::steady_clock::now() - start;
    // The steady clock is used because it does not jump when the system time is set.
    EXPECT_GE(slept, std::chrono::milliseconds(150));
    EXPECT_EQ(readUntilQuiet(output.readEnd, 10), "before the pause");
}

TEST(PipedConsole, RandomIsUniformAndSeededFromTheClock) {
    Pipe input;
    Pipe output;
    std::vector<unsigned> firstDraws[2];
    for (std::vector<unsigned>& draws : firstDraws) {
        // Each round opens a new console, so the two series differ through their seeds and not
        // because one generator ran on.
        std::unique_ptr<Console> console = openDescriptorConsole(input.readEnd, output.writeEnd);
        console->seedRandom();
        EXPECT_EQ(console->random(0), 0u);
        EXPECT_EQ(console->random(1), 0u);
        // Each of the six values is expected about 1000 times in 6000 draws. The standard
        // deviation is about 29, so the bounds 800 and 1200 lie nearly seven deviations away and
        // chance alone should not fail the test.
        int counts[6] = {};
        for (int i = 0; i < 6000; ++i) {
            unsigned value = console->random(6);
            ASSERT_LT(value, 6u);
            ++counts[value];
        }
        for (int value = 0; value < 6; ++value) {
            EXPECT_GT(counts[value], 800) << value;
            EXPECT_LT(counts[value], 1200) << value;
        }
        // Eight numbers below a million make an accidental match of the two series practically
        // impossible.
        for (int i = 0; i < 8; ++i) {
            draws.push_back(console->random(1000000));
        }
        // Moves the clock on, so that the next round gets a different seed.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_NE(firstDraws[0], firstDraws[1]);
}

TEST_F(PtyFixture, WritesColoursAndScreenCodesAndResetsAtTheEnd) {
    {
        std::unique_ptr<Console> console = open();
        // Runs through the colour numbers 0 to 15 in order; the first two rows of the expected
        // text are their sequences.
        for (int color = 0; color < 16; ++color) {
            console->setColor(static_cast<Color>(color));
        }
        console->setColor(Color::WHITE);  // already in force: nothing written
        console->clearScreen();
        // The column comes first here, but the terminal's sequence puts the row first: (1, 5)
        // becomes ESC [ 5 ; 1 H.
        console->moveCursor(1, 5);
        console->write("a\n");
        // Leaves a colour in force as the console is destroyed, so the reset has to follow it at
        // the very end.
        console->setColor(Color::RED);
    }
    EXPECT_EQ(readUntilQuiet(pty.master),
              "\x1b[30m\x1b[34m\x1b[32m\x1b[36m\x1b[31m\x1b[35m\x1b[33m\x1b[37m"
              "\x1b[90m\x1b[94m\x1b[92m\x1b[96m\x1b[91m\x1b[95m\x1b[93m\x1b[97m"
              "\x1b[H\x1b[2J\x1b[5;1Ha\r\n\x1b[31m\x1b[0m");
}

TEST_F(PtyFixture, TypingIsEchoedByTheTerminalInTheColourInForce) {
    std::unique_ptr<Console> console = open();
    std::optional<std::string> line;
    console->setColor(Color::WHITE);
    console->write("Tvoje volba: ");
    // readLine blocks until a line is typed, so it runs on a thread while this one plays the
    // person at the terminal.
    std::thread reader([&] { line = console->readLine(); });
    std::string shown;
    harness::Clock::time_point deadline = harness::deadlineIn(harness::kDefaultTimeoutMs);
    // Typing starts after the prompt has been seen, which fixes the order of prompt and echo in
    // `shown`. The deadline keeps a prompt that does not come from hanging the test.
    while (shown.find("Tvoje volba: ") == std::string::npos && !harness::pastDeadline(deadline)) {
        harness::readSome(pty.master, shown, 20);
    }
    // A carriage return is what the Enter key sends.
    typing("4\r");
    // `line` is written by the reader thread and may be read here only after the join.
    reader.join();
    EXPECT_EQ(line, "4");
    shown += readUntilQuiet(pty.master);
    EXPECT_EQ(shown, "\x1b[97mTvoje volba: 4\r\n");  // the terminal's echo, and only that
}

TEST_F(PtyFixture, EndOfInputIsRememberedForEveryLaterRead) {
    std::unique_ptr<Console> console = open();
    typing("last");
    typing("\x04");  // Ctrl-D after text sends the text
    typing("\x04");  // Ctrl-D on an empty line: the input has ended
    EXPECT_EQ(console->readLine(), "last");
    EXPECT_EQ(readLineUnblocked(*console), std::nullopt);
    // New text after the end must not bring the input back to life.
    typing("more\n");
    EXPECT_EQ(readLineUnblocked(*console), std::nullopt);
    console->waitKey();  // returns at once, even though a key is there
    EXPECT_EQ(readLineUnblocked(*console), std::nullopt);
}

// Each key is followed by "rest", which shows how much the wait took: an arrow key read as a bare
// Escape would leave "[Arest", and one byte too many would leave "est".
TEST_F(PtyFixture, KeyWaitConsumesExactlyOneKey) {
    struct KeyCase {
        const char* what;
        std::string key;
    };
    const KeyCase cases[] = {
        {"letter", "x"},
        {"Enter", "\n"},
        {"arrow up", "\x1b[A"},
        {"F5", "\x1b[15~"},
        {"F1 (SS3)", "\x1bOP"},
        {"F1 on the Linux console", "\x1b[[A"},
        {"shift arrow", "\x1b[1;2C"},
        {"Alt and a letter", "\x1bx"},
        {"two-byte letter", "\xc4\x8d"},
        {"three-byte character", "\xe2\x82\xac"},
        {"four-byte character", "\xf0\x9f\x98\x80"},
    };
    // One console serves all the cases, so bytes it wrongly held back from one key would also
    // spoil the next.
    std::unique_ptr<Console> console = open();
    for (const KeyCase& c : cases) {
        // Key and text go out in one write, so no gap in time marks where the key ends; the
        // console has to tell from the bytes. In ESC [ [ A the second bracket is not yet the end.
        typing(c.key + "rest\n");
        console->waitKey();
        EXPECT_EQ(readLineUnblocked(*console), "rest") << c.what;
    }
    // Escape alone: nothing follows it in time, and what comes later is left alone.
    typing("\x1b");
    // The rest is typed after this wait has returned, so the console must settle on a lone Escape
    // by running out of time.
    console->waitKey();
    typing("rest\n");
    EXPECT_EQ(readLineUnblocked(*console), "rest") << "Escape alone";
}

TEST_F(PtyFixture, TheTerminalHasNoEchoWhileTheConsoleLivesAndItsModesAfter) {
    // Taken before the console opens, as the state that has to come back.
    const termios before = modes();
    {
        std::unique_ptr<Console> console = open();
        EXPECT_FALSE(modes().c_lflag & (ICANON | ECHO)) << "set as the console opens";
        console->write("press a key");
        // The key may arrive before or after the wait begins; the result is the same either way.
        std::thread waiter([&] { console->waitKey(); });
        typing("k");
        waiter.join();
        EXPECT_FALSE(modes().c_lflag & (ICANON | ECHO)) << "kept after the key wait";
    }
    // Read once the scope has destroyed the console, which is when the modes are restored.
    const termios after = modes();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
    // Flushed before the wait, the key not echoed, the row ended before the colour reset.
    EXPECT_EQ(readUntilQuiet(pty.master), "press a key\r\n\x1b[0m");
}

}  // namespace
}  // namespace vrdol
