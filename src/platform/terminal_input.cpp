#include "platform/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace vrdol {

namespace {

// How long the rest of one key's bytes may take to follow its first byte. A terminal sends a
// key's sequence at once, so this only delays a lone Escape.
constexpr int kFollowMilliseconds = 50;

enum class Wait { READY, TIMED_OUT, INTERRUPTED, ENDED };

// Waits until `fd` can be read; `timeout` in milliseconds, -1 for no limit.
Wait waitReadable(int fd, int timeout) {
    pollfd entry{fd, POLLIN, 0};
    int ready = ::poll(&entry, 1, timeout);
    if (ready > 0) {
        return Wait::READY;
    }
    if (ready == 0) {
        return Wait::TIMED_OUT;
    }
    return errno == EINTR ? Wait::INTERRUPTED : Wait::ENDED;
}

void decodeAll(TerminalKeys& input, std::string_view bytes) {
    std::vector<KeyEvent> keys;
    for (char byte : bytes) {
        decodeKeyByte(input.decoder, static_cast<unsigned char>(byte), keys);
    }
    input.keys.insert(input.keys.end(), keys.begin(), keys.end());
}

void finishAll(TerminalKeys& input) {
    std::vector<KeyEvent> keys;
    finishKey(input.decoder, keys);
    input.keys.insert(input.keys.end(), keys.begin(), keys.end());
}

// Waits until the input can be read, or the wake descriptor tells of a signal (drained here).
Wait waitForKeys(TerminalKeys& input, int timeout) {
    if (input.wakeFd < 0) {
        return waitReadable(input.fd, timeout);
    }
    pollfd entries[2] = {{input.fd, POLLIN, 0}, {input.wakeFd, POLLIN, 0}};
    int ready = ::poll(entries, 2, timeout);
    if (ready < 0) {
        return errno == EINTR ? Wait::INTERRUPTED : Wait::ENDED;
    }
    if (ready == 0) {
        return Wait::TIMED_OUT;
    }
    if (entries[1].revents != 0) {
        char drained[64];
        while (::read(input.wakeFd, drained, sizeof drained) > 0) {
        }
        return Wait::INTERRUPTED;
    }
    return Wait::READY;
}

// One wait and one read: the keys they bring join the queue.
Wait readKeys(TerminalKeys& input) {
    Wait wait = waitForKeys(input, keyPending(input.decoder) ? kFollowMilliseconds : -1);
    if (wait == Wait::TIMED_OUT) {
        finishAll(input);
        return wait;
    }
    if (wait == Wait::READY) {
        char chunk[4096];
        ssize_t got = ::read(input.fd, chunk, std::min(sizeof chunk, input.readSize));
        if (got > 0) {
            decodeAll(input, std::string_view(chunk, static_cast<std::size_t>(got)));
            return Wait::READY;
        }
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            return errno == EINTR ? Wait::INTERRUPTED : Wait::READY;
        }
        wait = Wait::ENDED;
    }
    if (wait == Wait::ENDED) {
        finishAll(input);
        input.ended = true;
    }
    return wait;
}

}  // namespace

bool readMore(int fd, std::string& buffer) {
    char chunk[4096];
    for (;;) {
        Wait wait = waitReadable(fd, -1);
        if (wait == Wait::INTERRUPTED) {
            continue;
        }
        if (wait == Wait::ENDED) {
            return false;
        }
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            buffer.append(chunk, static_cast<std::size_t>(got));
            return true;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            return false;
        }
    }
}

KeyRead nextKey(TerminalKeys& input, KeyEvent& key) {
    while (input.keys.empty()) {
        if (input.ended) {
            key = KeyEvent{Key::INPUT_ENDED, {}};
            return KeyRead::TAKEN;
        }
        if (readKeys(input) == Wait::INTERRUPTED) {
            return KeyRead::INTERRUPTED;
        }
    }
    key = std::move(input.keys.front());
    input.keys.pop_front();
    return KeyRead::TAKEN;
}

void addKeyBytes(TerminalKeys& input, std::string_view bytes) {
    decodeAll(input, bytes);
}

}  // namespace vrdol
