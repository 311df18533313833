// Where the running program's file lies, as Windows tells it.
#include <windows.h>

#include <string>

#include "platform/executable_path.h"
#include "platform/windows_text.h"

namespace vrdol {

std::string executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(path.size());
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            path.resize(length);
            return utf8FromUtf16(path);
        }
        path.resize(path.size() * 2);  // cut short: the buffer was too small
    }
}

}  // namespace vrdol
