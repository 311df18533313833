#include "platform/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace vrdol {

namespace {

// How long the rest of one key's bytes may take to follow its first byte. A terminal sends a
// key's sequence at once, so this only delays a lone Escape.
constexpr int kFollowMilliseconds = 50;

// The longest control sequence a key sends is far shorter; a runaway one is cut here.
constexpr int kMaxSequenceBytes = 32;

enum class Wait { Ready, TimedOut, Ended };

// Waits until `fd` can be read; `timeout` in milliseconds, -1 for no limit.
Wait waitReadable(int fd, int timeout) {
    pollfd entry{fd, POLLIN, 0};
    for (;;) {
        int ready = ::poll(&entry, 1, timeout);
        if (ready > 0) {
            return Wait::Ready;
        }
        if (ready == 0) {
            return Wait::TimedOut;
        }
        if (errno != EINTR) {
            return Wait::Ended;
        }
    }
}

// One byte of `fd`, waiting at most `timeout` milliseconds (-1: no limit) for it.
Wait readByte(int fd, int timeout, unsigned char& byte) {
    for (;;) {
        Wait wait = waitReadable(fd, timeout);
        if (wait != Wait::Ready) {
            return wait;
        }
        ssize_t got = ::read(fd, &byte, 1);
        if (got == 1) {
            return Wait::Ready;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            return Wait::Ended;
        }
    }
}

bool followingByte(int fd, unsigned char& byte) {
    return readByte(fd, kFollowMilliseconds, byte) == Wait::Ready;
}

// The rest of a sequence that began with Escape: CSI (ESC [ ... final byte, including the
// Linux console's ESC [ [ A function keys), SS3 (ESC O and one byte), or Alt with one key.
void discardEscapeRest(int fd) {
    unsigned char byte = 0;
    if (!followingByte(fd, byte)) {
        return;  // Escape alone
    }
    if (byte == 'O') {
        followingByte(fd, byte);
        return;
    }
    if (byte != '[') {
        return;
    }
    for (int count = 0; count < kMaxSequenceBytes; ++count) {
        if (!followingByte(fd, byte)) {
            return;
        }
        if (count == 0 && byte == '[') {
            followingByte(fd, byte);
            return;
        }
        if (byte >= 0x40 && byte <= 0x7E) {
            return;
        }
    }
}

// How many continuation bytes follow a UTF-8 lead byte; 0 for any other byte.
int continuationCount(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return 0;
}

}  // namespace

bool readMore(int fd, std::string& buffer) {
    char chunk[4096];
    for (;;) {
        if (waitReadable(fd, -1) == Wait::Ended) {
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

bool discardOneKey(int fd) {
    unsigned char first = 0;
    if (readByte(fd, -1, first) != Wait::Ready) {
        return false;
    }
    if (first == 0x1B) {
        discardEscapeRest(fd);
        return true;
    }
    unsigned char next = 0;
    for (int count = continuationCount(first); count > 0; --count) {
        if (!followingByte(fd, next) || (next & 0xC0) != 0x80) {
            break;
        }
    }
    return true;
}

}  // namespace vrdol
