#include "platform/windows_guard.h"

#include <string_view>

#include "platform/terminal_codes.h"

namespace vrdol {

namespace {

struct FoundState {
    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE output = INVALID_HANDLE_VALUE;
    ConsoleAbilities abilities;
    DWORD inputMode = 0;
    DWORD outputMode = 0;
    UINT outputCodePage = 0;
    bool handlerInstalled = false;
};

FoundState found;
SRWLOCK consoleLock = SRWLOCK_INIT;

void writeBytes(HANDLE output, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                         nullptr) ||
            written == 0) {
            return;
        }
        bytes.remove_prefix(written);
    }
}

// The console back to its colours, modes and code page as found.
void restoreConsole() {
    if (found.abilities.outputIsConsole) {
        if (found.abilities.virtualTerminal) {
            writeBytes(found.output, kResetColor);
        }
        ::SetConsoleTextAttribute(found.output, found.abilities.foundAttributes);
        ::SetConsoleMode(found.output, found.outputMode);
        ::SetConsoleOutputCP(found.outputCodePage);
    }
    if (found.abilities.inputIsConsole) {
        ::SetConsoleMode(found.input, found.inputMode);
    }
}

// Runs on a thread of its own. The lock is never given back: the process ends once this returns
// false, as the default handler ends it, and nothing more of the game may reach the console.
BOOL WINAPI onConsoleEvent(DWORD) {
    ::AcquireSRWLockExclusive(&consoleLock);
    restoreConsole();
    return FALSE;
}

// Output in UTF-8, with escape sequences when the console takes them.
void setOutputModes() {
    ConsoleAbilities& abilities = found.abilities;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(found.output, &info)) {
        abilities.foundAttributes = info.wAttributes;
    } else {
        abilities.foundAttributes = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
    }
    found.outputCodePage = ::GetConsoleOutputCP();
    ::SetConsoleOutputCP(CP_UTF8);
    const DWORD plain = found.outputMode | ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
    abilities.virtualTerminal =
        ::SetConsoleMode(found.output, plain | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
    if (!abilities.virtualTerminal) {
        ::SetConsoleMode(found.output, plain);
    }
}

}  // namespace

ConsoleAbilities guardConsole(HANDLE input, HANDLE output) {
    found = FoundState{};
    found.input = input;
    found.output = output;
    found.abilities.inputIsConsole = ::GetConsoleMode(input, &found.inputMode) != 0;
    found.abilities.outputIsConsole = ::GetConsoleMode(output, &found.outputMode) != 0;
    if (found.abilities.outputIsConsole) {
        setOutputModes();
    }
    found.abilities.editsLines = found.abilities.inputIsConsole &&
                                 found.abilities.outputIsConsole && found.abilities.virtualTerminal;
    if (found.abilities.inputIsConsole) {
        // Ctrl-C stays a console event (it ends the game); the rest of the modes (quick edit,
        // insert) stay as the player set them.
        // Keys come as key codes, never as escape sequences.
        const DWORD lineModes = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
        const DWORD kept = found.inputMode & ~ENABLE_VIRTUAL_TERMINAL_INPUT;
        const DWORD modes = found.abilities.editsLines ? (kept & ~lineModes) | ENABLE_WINDOW_INPUT
                                                       : kept | lineModes;
        ::SetConsoleMode(input, modes | ENABLE_PROCESSED_INPUT);
    }
    found.handlerInstalled = ::SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
    return found.abilities;
}

void releaseConsole() {
    ConsoleLock lock;
    restoreConsole();
    if (found.handlerInstalled) {
        ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
        found.handlerInstalled = false;
    }
    found.abilities = ConsoleAbilities{};
}

ConsoleLock::ConsoleLock() {
    ::AcquireSRWLockExclusive(&consoleLock);
}

ConsoleLock::~ConsoleLock() {
    ::ReleaseSRWLockExclusive(&consoleLock);
}

}  // namespace vrdol
