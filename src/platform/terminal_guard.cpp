#include "platform/terminal_guard.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>

#include "platform/terminal_codes.h"

namespace vrdol {

namespace {

// Everything here is read by the signal handlers, so it is plain data set before the handlers
// are installed; only the two flags change while they are.
struct GuardState {
    int input = -1;
    int output = -1;
    bool inputIsTerminal = false;
    bool outputIsTerminal = false;
    termios found{};
    termios keyModes{};
    volatile std::sig_atomic_t inKeyMode = 0;
    volatile std::sig_atomic_t color = -1;  // the number of the colour in force; -1 for none
};

GuardState state;

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT};
constexpr int kHandledCount = sizeof(kHandledSignals) / sizeof(kHandledSignals[0]);

struct sigaction previousActions[kHandledCount];
bool installed[kHandledCount] = {};

// Async-signal-safe: only write(2).
void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Async-signal-safe: the terminal back to its colours and the modes as found.
void restoreTerminal() {
    if (state.outputIsTerminal) {
        writeAll(state.output, kResetColor);
    }
    if (state.inputIsTerminal) {
        ::tcsetattr(state.input, TCSANOW, &state.found);
    }
}

void setDefaultAction(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

void installHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// The process ends as the signal would: once this returns, the re-raised signal (blocked
// while its handler runs) is delivered with the default action.
extern "C" void onEndingSignal(int signal) {
    int savedErrno = errno;
    restoreTerminal();
    setDefaultAction(signal);
    ::raise(signal);
    errno = savedErrno;
}

// Async-signal-safe: the key wait's modes and the colour in force, after a stop.
void reapplyOurState() {
    if (state.inputIsTerminal && state.inKeyMode) {
        ::tcsetattr(state.input, TCSANOW, &state.keyModes);
    }
    if (state.outputIsTerminal) {
        writeAll(state.output, colorEscape(state.color));
    }
}

// Ctrl-Z: the terminal is left as found while the process is stopped.
extern "C" void onSuspend(int) {
    int savedErrno = errno;
    restoreTerminal();
    setDefaultAction(SIGTSTP);
    ::raise(SIGTSTP);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &suspend, nullptr);  // the process stops here until SIGCONT
    installHandler(SIGTSTP, onSuspend);
    // Also when the stop did not happen (an orphaned process group is never stopped).
    reapplyOurState();
    errno = savedErrno;
}

// A resume after any stop, also one by SIGSTOP that no handler saw.
extern "C" void onResume(int) {
    int savedErrno = errno;
    reapplyOurState();
    errno = savedErrno;
}

void (*handlerFor(int signal))(int) {
    if (signal == SIGTSTP) {
        return onSuspend;
    }
    if (signal == SIGCONT) {
        return onResume;
    }
    return onEndingSignal;
}

}  // namespace

void guardTerminal(int input, int output) {
    state.input = input;
    state.output = output;
    state.outputIsTerminal = ::isatty(output) == 1;
    state.inputIsTerminal = ::tcgetattr(input, &state.found) == 0;
    state.keyModes = state.found;
    state.keyModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    state.keyModes.c_cc[VMIN] = 1;
    state.keyModes.c_cc[VTIME] = 0;
    state.inKeyMode = 0;
    state.color = -1;
    for (int i = 0; i < kHandledCount; ++i) {
        int signal = kHandledSignals[i];
        installed[i] = false;
        if (::sigaction(signal, nullptr, &previousActions[i]) != 0) {
            continue;
        }
        // A signal the process was started ignoring (nohup, a background job) stays ignored.
        if (previousActions[i].sa_handler == SIG_IGN) {
            continue;
        }
        installHandler(signal, handlerFor(signal));
        installed[i] = true;
    }
}

void setKeyMode(bool on) {
    if (!state.inputIsTerminal) {
        return;
    }
    state.inKeyMode = on ? 1 : 0;
    ::tcsetattr(state.input, TCSANOW, on ? &state.keyModes : &state.found);
}

void noteColor(Color color) {
    state.color = colorNumber(color);
}

void releaseTerminal() {
    state.inKeyMode = 0;
    restoreTerminal();
    for (int i = 0; i < kHandledCount; ++i) {
        if (installed[i]) {
            ::sigaction(kHandledSignals[i], &previousActions[i], nullptr);
            installed[i] = false;
        }
    }
    state.inputIsTerminal = false;
    state.outputIsTerminal = false;
}

}  // namespace vrdol
