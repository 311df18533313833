#include "platform/page_host.h"

#include <emscripten.h>

#include <string>
#include <string_view>

// The JavaScript side. Each wait returns a promise; ASYNCIFY suspends the game's run until it
// settles, so the game keeps its synchronous structure while the page stays responsive.

// clang-format off
EM_JS(void, vrdolHostShow, (const char* text, int length), {
    Module.host.show(UTF8ToString(text, length));
});

// Copies the next key into `buffer` (NUL-terminated, cut to `capacity` - 1 bytes), returns its
// length in bytes; 0 at the end of the input.
EM_ASYNC_JS(int, vrdolHostNextKey, (int wait, char* buffer, int capacity), {
    const key = await Module.host.nextKey(wait === 0 ? "line" : "key");
    return stringToUTF8(key || "", buffer, capacity);
});

EM_ASYNC_JS(void, vrdolHostSleep, (int milliseconds), {
    await Module.host.sleep(milliseconds);
});

EM_JS(int, vrdolHostColumns, (), {
    return Module.host.columns();
});

EM_JS(void, vrdolHostEnded, (int exitCode), {
    Module.host.ended(exitCode);
});
// clang-format on

namespace vrdol {

namespace {

// A key is one character or one escape sequence; the page never sends a longer one.
constexpr int kKeyCapacity = 64;

struct JavaScriptHost : PageHost {
    void show(std::string_view text) override {
        vrdolHostShow(text.data(), static_cast<int>(text.size()));
    }

    std::string nextKey(KeyWait wait) override {
        char buffer[kKeyCapacity];
        const int length = vrdolHostNextKey(wait == KeyWait::LINE ? 0 : 1, buffer, kKeyCapacity);
        return std::string(buffer, static_cast<std::size_t>(length));
    }

    void sleep(int milliseconds) override { vrdolHostSleep(milliseconds); }

    int columns() override { return vrdolHostColumns(); }
};

}  // namespace

PageHost& pageHost() {
    static JavaScriptHost host;
    return host;
}

void announceProgramEnd(int exitCode) {
    vrdolHostEnded(exitCode);
}

}  // namespace vrdol
