// vrdol-check: the world-file checker for world authors.
#include <iostream>

#include "checker/checker.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return vrdol::runChecker(args, std::cout, std::cerr);
}
