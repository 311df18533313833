#include "platform/terminal_guard.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>

#include "platform/terminal_codes.h"

namespace vrdol {

namespace {

// Everything here is read by the signal handlers, so it is plain data set before the handlers
// are installed; only the flags change while they are.
struct GuardState {
    int input = -1;
    int output = -1;
    bool inputIsTerminal = false;
    bool outputIsTerminal = false;
    termios found{};
    termios keyModes{};
    volatile std::sig_atomic_t inKeyMode = 0;
    volatile std::sig_atomic_t color = -1;  // the number of the colour in force; -1 for none
    volatile std::sig_atomic_t atLineStart = 1;
    volatile std::sig_atomic_t resized = 0;
    volatile std::sig_atomic_t resumed = 0;
    volatile std::sig_atomic_t resumes = 0;  // counts the resumes the handler has seen
    int wakeRead = -1;   // a pipe the resume and resize handlers write a byte to, so a wait
    int wakeWrite = -1;  // for input that began before the signal still sees it
};

GuardState state;

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kHandledCount = sizeof(kHandledSignals) / sizeof(kHandledSignals[0]);

struct sigaction previousActions[kHandledCount];
bool installed[kHandledCount] = {};

// Async-signal-safe: only write(2). With `waiting` false it never blocks: a terminal that
// reads nothing (a frozen window, a stalled connection) gets what fits, and the rest is lost.
void writeAll(int fd, std::string_view bytes, bool waiting) {
    const int flags = waiting ? -1 : ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) == 0) {
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    }
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (flags >= 0 && (flags & O_NONBLOCK) == 0) {
        ::fcntl(fd, F_SETFL, flags);  // the descriptor is shared with the shell
    }
}

// Async-signal-safe: the terminal back to its colours and the modes as found; when the
// program ends, the row it was writing ends first, so the shell's prompt gets a row of its own.
void restoreTerminal(bool ending, bool waiting) {
    if (state.outputIsTerminal) {
        if (ending && !state.atLineStart) {
            writeAll(state.output, "\n", waiting);
        }
        writeAll(state.output, kResetColor, waiting);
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
// while its handler runs) is delivered with the default action. Nothing here waits for the
// terminal, so a terminal that reads nothing cannot keep the process alive.
extern "C" void onEndingSignal(int signal) {
    int savedErrno = errno;
    restoreTerminal(true, false);
    setDefaultAction(signal);
    ::raise(signal);
    errno = savedErrno;
}

// Async-signal-safe: the console's modes and the colour in force, after a stop.
void reapplyOurState() {
    if (state.inputIsTerminal && state.inKeyMode) {
        ::tcsetattr(state.input, TCSANOW, &state.keyModes);
    }
    if (state.outputIsTerminal) {
        writeAll(state.output, colorEscape(state.color), false);
    }
}

// Ctrl-Z: the terminal is left as found while the process is stopped.
extern "C" void onSuspend(int) {
    int savedErrno = errno;
    const std::sig_atomic_t resumesBefore = state.resumes;
    restoreTerminal(false, false);
    setDefaultAction(SIGTSTP);
    ::raise(SIGTSTP);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &suspend, nullptr);  // the process stops here until SIGCONT
    installHandler(SIGTSTP, onSuspend);
    // SIGCONT's handler has put everything back; when the stop did not happen (an orphaned
    // process group is never stopped) it did not run, and it is done here.
    if (state.resumes == resumesBefore) {
        reapplyOurState();
    }
    errno = savedErrno;
}

// A resume after any stop, also one by SIGSTOP that no handler saw.
// Async-signal-safe: a byte into the wake pipe, dropped when the pipe is full (it wakes anyway).
void wakeWaits() {
    if (state.wakeWrite >= 0) {
        char byte = 1;
        ssize_t ignored = ::write(state.wakeWrite, &byte, 1);
        (void)ignored;
    }
}

extern "C" void onResume(int) {
    int savedErrno = errno;
    state.resumes = state.resumes + 1;
    state.resumed = 1;
    reapplyOurState();
    wakeWaits();
    errno = savedErrno;
}

extern "C" void onResize(int) {
    int savedErrno = errno;
    state.resized = 1;
    wakeWaits();
    errno = savedErrno;
}

void (*handlerFor(int signal))(int) {
    switch (signal) {
        case SIGTSTP:
            return onSuspend;
        case SIGCONT:
            return onResume;
        case SIGWINCH:
            return onResize;
        default:
            return onEndingSignal;
    }
}

}  // namespace

void guardTerminal(int input, int output) {
    state.input = input;
    state.output = output;
    state.outputIsTerminal = ::isatty(output) == 1;
    state.inputIsTerminal = ::tcgetattr(input, &state.found) == 0;
    state.keyModes = state.found;
    state.keyModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    state.keyModes.c_lflag |= ISIG;
    // No flow control either: Ctrl-S would stop the screen until Ctrl-Q, a frozen game to a
    // player; both are typed as the control keys they are.
    state.keyModes.c_iflag &= ~static_cast<tcflag_t>(INLCR | IGNCR | ISTRIP | IXON);
    state.keyModes.c_iflag |= ICRNL;
    state.keyModes.c_oflag |= OPOST | ONLCR;
    state.keyModes.c_cc[VMIN] = 1;
    state.keyModes.c_cc[VTIME] = 0;
    state.inKeyMode = 0;
    state.color = -1;
    state.atLineStart = 1;
    state.resized = 0;
    state.resumed = 0;
    int wake[2];
    if (::pipe2(wake, O_NONBLOCK | O_CLOEXEC) == 0) {
        state.wakeRead = wake[0];
        state.wakeWrite = wake[1];
    }
    for (int i = 0; i < kHandledCount; ++i) {
        int signal = kHandledSignals[i];
        installed[i] = false;
        if (signal == SIGWINCH && !state.outputIsTerminal) {
            continue;
        }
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

void noteLineStart(bool atLineStart) {
    state.atLineStart = atLineStart ? 1 : 0;
}

bool takeResized() {
    if (state.resized == 0) {
        return false;
    }
    state.resized = 0;
    return true;
}

bool takeResumed() {
    if (state.resumed == 0) {
        return false;
    }
    state.resumed = 0;
    return true;
}

int wakeDescriptor() {
    return state.wakeRead;
}

void releaseTerminal() {
    state.inKeyMode = 0;
    restoreTerminal(true, true);
    for (int i = 0; i < kHandledCount; ++i) {
        if (installed[i]) {
            ::sigaction(kHandledSignals[i], &previousActions[i], nullptr);
            installed[i] = false;
        }
    }
    for (int* end : {&state.wakeRead, &state.wakeWrite}) {
        if (*end >= 0) {
            ::close(*end);
            *end = -1;
        }
    }
    state.inputIsTerminal = false;
    state.outputIsTerminal = false;
}

}  // namespace vrdol
