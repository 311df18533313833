/*
 * Builds each helper on Console::write alone, so every console gets them without overriding
 * anything more.
 */
#include "platform/console.h"

namespace vrdol {

void writeLine(Console& console, std::string_view text) {
    console.write(text);
    console.write("\n");
}

void writeLineEnd(Console& console) {
    console.write("\n");
}

void writeNumber(Console& console, std::int64_t number) {
    console.write(std::to_string(number));
}

}  // namespace vrdol
