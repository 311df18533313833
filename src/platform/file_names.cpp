/*
 * Judges a name by its text alone, without asking the file system. windowsRefusesName tests the
 * whole path for a leading separator or a colon, then cuts it at either separator and hands each
 * piece to refusedComponent; one refused piece refuses the path.
 */
#include "platform/file_names.h"

#include <array>
#include <string>

#include "platform/ascii_case.h"

namespace vrdol {

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// Device names are compared in capitals, so isPortName relies on its caller having raised the
// case.
std::string upcaseAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = upcaseChar(c);
    }
    return upper;
}

// A COM or LPT port: the three letters and one digit, 0 to 9 or superscript 1, 2, 3 (UTF-8).
bool isPortName(std::string_view name) {
    if (name.size() < 4 || (name.substr(0, 3) != "COM" && name.substr(0, 3) != "LPT")) {
        return false;
    }
    // Holds at least one byte after the size test. "COM10" leaves "10", which is neither one digit
    // nor a superscript, so it is no port.
    const std::string_view number = name.substr(3);
    if (number.size() == 1) {
        return number[0] >= '0' && number[0] <= '9';
    }
    return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

// The name before its first dot, without the spaces at its end, is a device of Windows.
bool isDeviceName(std::string_view component) {
    // Without a dot, find gives npos and substr keeps the whole name. "AUX .xml" becomes "AUX ",
    // then "AUX".
    std::string_view base = component.substr(0, component.find('.'));
    while (!base.empty() && base.back() == ' ') {
        base.remove_suffix(1);
    }
    const std::string name = upcaseAscii(base);
    constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
    for (std::string_view device : kDevices) {
        if (name == device) {
            return true;
        }
    }
    return isPortName(name);
}

bool refusedComponent(std::string_view component) {
    // Must come first: "." and ".." would fail the final-dot test, and back() needs a non-empty
    // text.
    if (component.empty() || component == "." || component == "..") {
        return false;
    }
    return component.back() == '.' || component.back() == ' ' || isDeviceName(component);
}

}  // namespace

bool windowsRefusesName(std::string_view path) {
    if (!path.empty() && isSeparator(path.front())) {
        return true;
    }
    if (path.find(':') != std::string_view::npos) {
        return true;
    }
    std::size_t start = 0;
    // Start may equal the size, after a final separator or for an empty path; that last piece is
    // empty and passes.
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) {
            ++end;
        }
        if (refusedComponent(path.substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace vrdol
