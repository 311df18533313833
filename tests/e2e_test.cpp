// The real program on a pseudo-terminal and on pipes, in the repository root where data/ lives:
// the menu's quit and end of input, the echo's colour, plain text on pipes, and the terminal
// left as found after signals and around a suspend during a key wait.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <string_view>
#include <vector>

#include "pty.h"

namespace vrdol {
namespace {

constexpr std::string_view kPrompt = "Tvoje volba: ";
constexpr std::string_view kHelpLastLine = "JDI nebo BEZ,...";
constexpr std::string_view kReset = "\x1b[0m";

// The last colour sequence (ESC [ n m) in `output` before `end`; empty when there is none.
std::string lastColorBefore(const std::string& output, std::size_t end) {
    std::size_t at = output.rfind("\x1b[", end == 0 ? 0 : end - 1);
    while (at != std::string::npos) {
        std::size_t close = output.find('m', at);
        if (close != std::string::npos && close < end &&
            output.find_first_not_of("0123456789", at + 2) == close) {
            return output.substr(at, close + 1 - at);
        }
        at = at == 0 ? std::string::npos : output.rfind("\x1b[", at - 1);
    }
    return "";
}

bool exitedWithZero(const std::optional<int>& status) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

bool endedBySignal(const std::optional<int>& status, int signal) {
    return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

// Starts the program on a new terminal and waits for the menu's prompt.
void startAtMenu(harness::PtyProcess& run) {
    ASSERT_TRUE(harness::spawnInPty(run, VRDOL_BINARY, VRDOL_SOURCE_DIR));
    ASSERT_TRUE(harness::expect(run, kPrompt)) << run.output;
}

// From the menu to the help screen's key wait.
void openHelp(harness::PtyProcess& run) {
    ASSERT_TRUE(harness::sendInput(run, "3\r"));
    ASSERT_TRUE(harness::expect(run, kHelpLastLine)) << run.output;
    ASSERT_TRUE(harness::waitUntil(run, [&] { return harness::keysWithoutEcho(run); }))
        << "the help screen waits for a key without echo";
}

struct EndToEnd : ::testing::Test {
    harness::PtyProcess game;

    void SetUp() override { startAtMenu(game); }

    std::string shownSinceLastMatch() const { return game.output.substr(game.checked); }
};

TEST_F(EndToEnd, ChoiceFourIsTypedInWhiteAndEndsWithExitCodeZero) {
    EXPECT_EQ(lastColorBefore(game.output, game.checked), "\x1b[97m");
    ASSERT_TRUE(harness::sendInput(game, "4\r"));
    const std::optional<int> status = harness::waitForExit(game);
    EXPECT_TRUE(exitedWithZero(status)) << game.output;
    // The terminal's echo right after the prompt, then nothing but the colour reset.
    EXPECT_EQ(shownSinceLastMatch(), "4\r\n" + std::string(kReset));
    EXPECT_TRUE(harness::linesAndEcho(game));
}

TEST_F(EndToEnd, EndOfInputAtTheMenuEndsAtOnceWithExitCodeZero) {
    ASSERT_TRUE(harness::sendInput(game, "\x04"));  // Ctrl-D on an empty line
    const std::optional<int> status = harness::waitForExit(game, 2000);
    EXPECT_TRUE(exitedWithZero(status)) << game.output;
    // The prompt's row is ended, so the shell's prompt gets a row of its own.
    EXPECT_EQ(shownSinceLastMatch(), "\r\n" + std::string(kReset));
}

TEST_F(EndToEnd, AnArrowKeyEndsTheHelpScreenWholeAndTypingGoesOn) {
    openHelp(game);
    // Typed at once: the arrow's three bytes end the help, the rest is the next choice.
    ASSERT_TRUE(harness::sendInput(game, "\x1b[A4\r"));
    ASSERT_TRUE(harness::expect(game, kPrompt)) << game.output;
    const std::optional<int> status = harness::waitForExit(game);
    EXPECT_TRUE(exitedWithZero(status)) << game.output;
    // Typed before the menu came, the choice is shown after its prompt, not before it.
    EXPECT_EQ(shownSinceLastMatch(), "4\r\n" + std::string(kReset))
        << "the menu came once and took choice 4";
}

TEST(SignalEndToEnd, SignalDuringAKeyWaitRestoresTheTerminal) {
    struct SignalCase {
        const char* what;
        int signal;
        const char* typed;  // sent through the terminal; empty: sent with kill
    };
    const SignalCase cases[] = {
        {"SIGTERM", SIGTERM, ""}, {"SIGINT", SIGINT, ""},     {"SIGHUP", SIGHUP, ""},
        {"SIGQUIT", SIGQUIT, ""}, {"Ctrl-C", SIGINT, "\x03"}, {"Ctrl-\\", SIGQUIT, "\x1c"},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.what);
        harness::PtyProcess run;
        startAtMenu(run);
        openHelp(run);
        if (*c.typed != '\0') {
            ASSERT_TRUE(harness::sendInput(run, c.typed));
        } else {
            ASSERT_EQ(::kill(run.program, c.signal), 0);
        }
        const std::optional<int> status = harness::waitForExit(run);
        EXPECT_TRUE(endedBySignal(status, c.signal)) << "status " << status.value_or(-1);
        const std::string rest = run.output.substr(run.checked);
        EXPECT_TRUE(rest.ends_with(kReset)) << rest;
        EXPECT_TRUE(harness::linesAndEcho(run));
    }
}

TEST_F(EndToEnd, SuspendDuringAKeyWaitLeavesTheTerminalAndResumeWaitsAgain) {
    openHelp(game);
    ASSERT_TRUE(harness::sendInput(game, "\x1a"));  // Ctrl-Z
    ASSERT_TRUE(harness::waitUntil(game, [&] { return harness::isStopped(game.program); }));
    EXPECT_TRUE(harness::linesAndEcho(game)) << "the terminal as found while stopped";
    EXPECT_TRUE(harness::expect(game, kReset)) << shownSinceLastMatch();

    ASSERT_EQ(::kill(game.program, SIGCONT), 0);
    ASSERT_TRUE(harness::waitUntil(game, [&] { return harness::keysWithoutEcho(game); }))
        << "the key wait goes on after the resume";
    EXPECT_TRUE(harness::expect(game, "\x1b[97m")) << "the colour in force comes back";
    ASSERT_TRUE(harness::sendInput(game, "x"));
    ASSERT_TRUE(harness::expect(game, kPrompt)) << game.output;
    ASSERT_TRUE(harness::sendInput(game, "4\r"));
    EXPECT_TRUE(exitedWithZero(harness::waitForExit(game))) << game.output;
}

struct PipedCase {
    const char* what;
    std::string input;
    std::vector<std::string> shown;  // texts the output holds, in this order
    std::string ending;              // how the output ends
};

TEST(PipedEndToEnd, PlainTextAndExitCodeZero) {
    const PipedCase cases[] = {
        {"quit at once",
         "4\n",
         {"1. Nová hra\n2. Nacíst hru\n3. Info\n4. Konec hry\n\n"},
         "Tvoje volba: 4\n"},
        {"help, then quit",
         "3\n4\n",
         {"Tvoje volba: 3\nOvladani hry pripomina prikazovy radek MS-DOS,\n",
          "JDI nebo BEZ,...\n\n1. Nová hra\n"},
         "Tvoje volba: 4\n"},
        {"no input at all", "", {"4. Konec hry\n\n"}, "Tvoje volba: "},
        {"input ends at the help screen",
         "3",
         {"Tvoje volba: 3\n", "JDI nebo BEZ,...\n"},
         "Tvoje volba: "},
    };
    for (const PipedCase& c : cases) {
        const harness::PipedRun run = harness::runPiped(VRDOL_BINARY, VRDOL_SOURCE_DIR, c.input);
        EXPECT_TRUE(exitedWithZero(run.status)) << c.what << "\n" << run.output;
        EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << c.what << "\n" << run.output;
        std::size_t at = 0;
        for (const std::string& text : c.shown) {
            at = run.output.find(text, at);
            ASSERT_NE(at, std::string::npos) << c.what << ": " << text << "\n" << run.output;
        }
        EXPECT_TRUE(run.output.ends_with(c.ending)) << c.what << "\n" << run.output;
    }
}

// Started with its standard input closed, the program meets the end of the input at once, as
// with an empty pipe: nothing it opens for itself may stand in for the input.
TEST(PipedEndToEnd, AClosedStandardInputIsTheEndOfTheInput) {
    const harness::PipedRun run =
        harness::runPiped(VRDOL_BINARY, VRDOL_SOURCE_DIR, "", harness::kDefaultTimeoutMs, true);
    ASSERT_TRUE(run.status) << "it did not end\n" << run.output;
    EXPECT_TRUE(exitedWithZero(run.status)) << run.output;
    EXPECT_TRUE(run.output.ends_with("4. Konec hry\n\nTvoje volba: ")) << run.output;
}

}  // namespace
}  // namespace vrdol
