// The command line as Windows keeps it, in UTF-16, and the console's output code page.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/command_line.h"
#include "platform/windows_text.h"

namespace vrdol {

std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                        : std::vector<std::string>();
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(utf8FromUtf16(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

void failWritesToClosedPipes() {
    // A write to a closed pipe fails here already: there is no signal to turn off.
}

Utf8Output::Utf8Output() {
    DWORD mode = 0;
    if (::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode)) {
        found_ = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(CP_UTF8);
    }
}

Utf8Output::~Utf8Output() {
    if (found_ != 0) {
        ::SetConsoleOutputCP(found_);
    }
}

}  // namespace vrdol
