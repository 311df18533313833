// vrdol-check: the world-file checker for world authors.
#include <iostream>

#include "checker/checker.h"
#include "platform/arguments.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args = vrdol::programArguments(argc, argv);
    return vrdol::runChecker(args, std::cout, std::cerr);
}
