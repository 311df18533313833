// vrdol-check: the world-file checker for world authors.
#include <iostream>

#include "checker/checker.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
    const vrdol::Utf8Output utf8;      // file and world names are UTF-8
    vrdol::failWritesToClosedPipes();  // a report cut by a closed pipe is reported as such
    const int code = vrdol::runChecker(vrdol::programArguments(argc, argv), std::cout, std::cerr);
    std::cout.flush();  // while a console still shows UTF-8
    return code;
}
