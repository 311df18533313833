// Running a program as a player would: on a pseudo-terminal, as the terminal's foreground job
// (the way a shell with job control starts it), or on plain pipes. Every wait is bounded; a
// program still running when its handle goes away is killed.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vrdol::harness {

inline constexpr int kDefaultTimeoutMs = 5000;

// A master and slave descriptor of a new pseudo-terminal, 80 by 25, in its default modes.
struct PtyPair {
    int master = -1;
    int slave = -1;
};

inline std::optional<PtyPair> openPtyPair() {
    PtyPair pair;
    pair.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pair.master < 0 || ::grantpt(pair.master) != 0 || ::unlockpt(pair.master) != 0) {
        return std::nullopt;
    }
    const char* name = ::ptsname(pair.master);
    pair.slave = name == nullptr ? -1 : ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pair.slave < 0) {
        ::close(pair.master);
        return std::nullopt;
    }
    winsize size{25, 80, 0, 0};
    ::ioctl(pair.slave, TIOCSWINSZ, &size);
    return pair;
}

// Appends what `fd` gives within `timeoutMs` (one read) to `out`; false once it has no more.
inline bool readSome(int fd, std::string& out, int timeoutMs) {
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, timeoutMs) <= 0) {
        return true;  // nothing yet (or an interruption): try again later
    }
    char chunk[4096];
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got > 0) {
        out.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    return got < 0 && (errno == EINTR || errno == EAGAIN);
}

inline bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

using Clock = std::chrono::steady_clock;

inline bool pastDeadline(Clock::time_point deadline) {
    return Clock::now() >= deadline;
}

inline Clock::time_point deadlineIn(int timeoutMs) {
    return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

// Waits until `condition` holds, checking every few milliseconds; false after `timeoutMs`.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = kDefaultTimeoutMs) {
    Clock::time_point deadline = deadlineIn(timeoutMs);
    while (!condition()) {
        if (pastDeadline(deadline)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Sets up a child about to exec: no core files, default signal handling, nothing blocked.
inline void resetChildSignals() {
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGPIPE, SIGTTOU}) {
        ::signal(signal, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// What the job-control parent does in the new session: start `program` as the foreground
// process group, tell its pid through `pidPipe`, and end as the program ended.
[[noreturn]] inline void runAsJobControlShell(const char* program, const char* directory,
                                              int pidPipe) {
    resetChildSignals();
    pid_t job = ::fork();
    if (job == 0) {
        ::setpgid(0, 0);
        ::signal(SIGTTOU, SIG_IGN);
        ::tcsetpgrp(STDIN_FILENO, ::getpid());
        ::signal(SIGTTOU, SIG_DFL);
        if (::chdir(directory) == 0) {
            ::execl(program, program, static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    ::setpgid(job, job);
    writeAll(pidPipe, std::string_view(reinterpret_cast<const char*>(&job), sizeof job));
    ::close(pidPipe);
    int status = 0;
    while (::waitpid(job, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        ::kill(::getpid(), WTERMSIG(status));
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
}

// A program running on a pseudo-terminal.
struct PtyProcess {
    pid_t shell = -1;    // the session leader, ends as the program ends
    pid_t program = -1;  // the program, the terminal's foreground job
    int master = -1;
    std::string output;       // every byte the terminal has shown so far
    std::size_t checked = 0;  // how far `expect` has matched
    std::optional<int> status;

    PtyProcess() = default;
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;
    ~PtyProcess() {
        if (shell > 0 && !status) {
            ::kill(program, SIGKILL);
            ::kill(shell, SIGKILL);
            ::waitpid(shell, nullptr, 0);
        }
        if (master >= 0) {
            ::close(master);
        }
    }
};

// Starts `program` with `directory` as its working directory on a new pseudo-terminal; false
// when it could not be started.
// `adjustModes`, when given, changes the terminal's modes before the program starts, as a
// terminal left in another mode would be found.
inline bool spawnInPty(PtyProcess& process, const std::string& program,
                       const std::string& directory,
                       const std::function<void(termios&)>& adjustModes = {}) {
    std::optional<PtyPair> pair = openPtyPair();
    int pidPipe[2];
    if (!pair || ::pipe2(pidPipe, O_CLOEXEC) != 0) {
        return false;
    }
    if (adjustModes) {
        termios modes{};
        ::tcgetattr(pair->slave, &modes);
        adjustModes(modes);
        ::tcsetattr(pair->slave, TCSANOW, &modes);
    }
    pid_t shell = ::fork();
    if (shell == 0) {
        ::setsid();
        ::ioctl(pair->slave, TIOCSCTTY, 0);
        for (int fd = 0; fd < 3; ++fd) {
            ::dup2(pair->slave, fd);
        }
        ::close(pidPipe[0]);
        runAsJobControlShell(program.c_str(), directory.c_str(), pidPipe[1]);
    }
    ::close(pair->slave);
    ::close(pidPipe[1]);
    process.shell = shell;
    process.master = pair->master;
    std::string pidBytes;
    Clock::time_point deadline = deadlineIn(kDefaultTimeoutMs);
    while (pidBytes.size() < sizeof(pid_t) && !pastDeadline(deadline) &&
           readSome(pidPipe[0], pidBytes, 50)) {
    }
    ::close(pidPipe[0]);
    if (shell < 0 || pidBytes.size() != sizeof(pid_t)) {
        return false;
    }
    process.program = *reinterpret_cast<const pid_t*>(pidBytes.data());
    return true;
}

// `bytes` with every control byte written as \xNN, for messages that show terminal output.
inline std::string escaped(std::string_view bytes) {
    std::string shown;
    for (char byte : bytes) {
        unsigned char code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F) {
            const char* digits = "0123456789abcdef";
            shown += "\\x";
            shown += digits[code >> 4];
            shown += digits[code & 0xF];
        } else {
            shown += byte;
        }
    }
    return shown;
}

// Gives the terminal `columns` columns; the program is told by SIGWINCH, as on a real resize.
inline bool resizePty(const PtyProcess& process, unsigned short columns) {
    winsize size{25, columns, 0, 0};
    return ::ioctl(process.master, TIOCSWINSZ, &size) == 0;
}

inline bool sendInput(PtyProcess& process, std::string_view bytes) {
    return writeAll(process.master, bytes);
}

// Reads the terminal until `text` shows after what was matched before; then the match moves
// past it. False when it has not shown within `timeoutMs`.
inline bool expect(PtyProcess& process, std::string_view text, int timeoutMs = kDefaultTimeoutMs) {
    Clock::time_point deadline = deadlineIn(timeoutMs);
    for (;;) {
        std::size_t at = process.output.find(text, process.checked);
        if (at != std::string::npos) {
            process.checked = at + text.size();
            return true;
        }
        if (pastDeadline(deadline) || !readSome(process.master, process.output, 20)) {
            return false;
        }
    }
}

// Waits until `condition` holds, reading the terminal meanwhile; false after `timeoutMs`.
inline bool waitUntil(PtyProcess& process, const std::function<bool()>& condition,
                      int timeoutMs = kDefaultTimeoutMs) {
    Clock::time_point deadline = deadlineIn(timeoutMs);
    while (!condition()) {
        if (pastDeadline(deadline)) {
            return false;
        }
        readSome(process.master, process.output, 5);
    }
    return true;
}

// Waits for the program to end and reads the terminal to its end; the wait status, or nullopt
// when it had not ended within `timeoutMs` (then it is killed).
inline std::optional<int> waitForExit(PtyProcess& process, int timeoutMs = kDefaultTimeoutMs) {
    int status = 0;
    bool ended = waitUntil(
        process, [&] { return ::waitpid(process.shell, &status, WNOHANG) == process.shell; },
        timeoutMs);
    if (!ended) {
        return std::nullopt;
    }
    process.status = status;
    // The terminal ends (a read error) once no process holds it; what it still holds comes
    // first.
    Clock::time_point drained = deadlineIn(1000);
    while (!pastDeadline(drained) && readSome(process.master, process.output, 20)) {
    }
    return status;
}

// The terminal's modes as the program left or set them.
inline std::optional<termios> terminalModes(const PtyProcess& process) {
    termios modes{};
    if (::tcgetattr(process.master, &modes) != 0) {
        return std::nullopt;
    }
    return modes;
}

// True when the terminal is in canonical mode with echo, as a shell expects it.
inline bool linesAndEcho(const PtyProcess& process) {
    std::optional<termios> modes = terminalModes(process);
    return modes && (modes->c_lflag & ICANON) && (modes->c_lflag & ECHO);
}

// True when the terminal is set for reading single keys without echo.
inline bool keysWithoutEcho(const PtyProcess& process) {
    std::optional<termios> modes = terminalModes(process);
    return modes && !(modes->c_lflag & ICANON) && !(modes->c_lflag & ECHO);
}

// True when process `pid` is stopped (Linux: the state field of /proc/<pid>/stat).
inline bool isStopped(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'T';
}

// A run of a program on pipes: its whole output and its wait status.
struct PipedRun {
    std::string output;
    std::optional<int> status;  // nullopt when it did not end in time and was killed
};

// The program reads `input` from a pipe, or, with `inputClosed`, starts with its standard input
// closed (and `input` is not used).
inline PipedRun runPiped(const std::string& program, const std::string& directory,
                         std::string_view input, int timeoutMs = kDefaultTimeoutMs,
                         bool inputClosed = false) {
    PipedRun run;
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        return run;
    }
    pid_t child = ::fork();
    if (child == 0) {
        resetChildSignals();
        ::setsid();  // no controlling terminal: nothing of the test's terminal reaches it
        if (inputClosed) {
            ::close(STDIN_FILENO);
        } else {
            ::dup2(toChild[0], STDIN_FILENO);
        }
        ::dup2(fromChild[1], STDOUT_FILENO);
        if (::chdir(directory.c_str()) == 0) {
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::signal(SIGPIPE, SIG_IGN);  // a program that ends early must not end the test
    writeAll(toChild[1], input);
    ::close(toChild[1]);
    Clock::time_point deadline = deadlineIn(timeoutMs);
    int status = 0;
    bool ended = false;
    while (!pastDeadline(deadline)) {
        bool open = readSome(fromChild[0], run.output, 5);
        ended = ended || ::waitpid(child, &status, WNOHANG) == child;
        if (ended && !open) {
            break;
        }
    }
    ::close(fromChild[0]);
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return run;
    }
    run.status = status;
    return run;
}

}  // namespace vrdol::harness
