#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

extern char** environ;

namespace vrdol::bench {

namespace {

// Closes both ends of each pipe that is still open.
void closeAll(std::array<int, 2>& in, std::array<int, 2>& out) {
    for (int fd : {in[0], in[1], out[0], out[1]}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    in = {-1, -1};
    out = {-1, -1};
}

}  // namespace

ChildResult runChild(const std::vector<std::string>& argv, std::string_view input,
                     bool keepOutput) {
    ChildResult result;
    signal(SIGPIPE, SIG_IGN);  // a child that ends early must not end us through its pipe
    std::array<int, 2> in{-1, -1};
    std::array<int, 2> out{-1, -1};
    if (pipe(in.data()) != 0 || (keepOutput && pipe(out.data()) != 0)) {
        closeAll(in, out);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    if (keepOutput) {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    in[0] = -1;
    if (spawned != 0) {
        closeAll(in, out);
        return result;
    }
    result.started = true;
    // The input is a line or two, far less than a pipe holds, so writing cannot block. A child
    // that ends without reading it makes the write fail; its exit status tells the rest.
    if (!input.empty()) {
        [[maybe_unused]] const ssize_t written = write(in[1], input.data(), input.size());
    }
    close(in[1]);
    in[1] = -1;
    if (keepOutput) {
        close(out[1]);
        out[1] = -1;
        std::array<char, 4096> chunk;
        ssize_t got = 0;
        while ((got = read(out[0], chunk.data(), chunk.size())) > 0) {
            result.output.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }
    closeAll(in, out);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

}  // namespace vrdol::bench
