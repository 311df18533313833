// The console of the browser edition: the game's screen is a terminal drawn by the page, its
// keyboard the keys typed into it. The page is reached through a PageHost, so the console's
// rules hold (and are tested) without a browser.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace vrdol {

// What the game is waiting for, told to the page with every wait for a key.
enum class KeyWait {
    LINE,  // a line read: the keys are typing
    KEY,   // a key wait: any one key goes on
};

// The page around the game. Its waits suspend the game's run, not the page.
struct PageHost {
    virtual ~PageHost() = default;
    // Shows UTF-8 text with ANSI sequences in the page's terminal; "\n" is a line end.
    virtual void show(std::string_view text) = 0;
    // Waits for the next key pressed in the terminal: one character (in UTF-8) or one whole
    // escape sequence. An empty text is the end of the input.
    virtual std::string nextKey(KeyWait wait) = 0;
    // Waits `milliseconds` while the page goes on running.
    virtual void sleep(int milliseconds) = 0;
    // The columns of the page's terminal, at which what the game writes is wrapped.
    virtual int columns() = 0;
};

// Opens the console that draws on `host`'s terminal and reads its keys; `host` must outlive it.
// What the game writes is wrapped at word boundaries to the terminal's columns and shown before
// every wait and when the console is destroyed; lines are typed in the shared line editor.
std::unique_ptr<Console> openWebConsole(PageHost& host);

}  // namespace vrdol
