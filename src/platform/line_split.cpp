#include "platform/line_split.h"

#include "platform/console.h"

namespace vrdol {

std::optional<std::string> takeLine(const std::function<bool(char&)>& nextByte) {
    std::string line;
    bool anyByte = false;
    bool carriageReturn = false;  // a CR held back: it is part of the line unless LF follows
    auto keep = [&line](char byte) {
        if (line.size() < kMaxLineBytes) {
            line += byte;
        }
    };
    char byte = 0;
    while (nextByte(byte)) {
        anyByte = true;
        if (byte == '\n') {
            carriageReturn = false;
            break;
        }
        if (carriageReturn) {
            keep('\r');
        }
        carriageReturn = byte == '\r';
        if (!carriageReturn) {
            keep(byte);
        }
    }
    if (!anyByte) {
        return std::nullopt;
    }
    if (carriageReturn) {
        keep('\r');  // the input ended right after a CR
    }
    return line;
}

}  // namespace vrdol
