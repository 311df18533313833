// vrdol_pugixml_load FILE: loads one world file whole with pugixml's load_file and releases the
// document, so that a process of its own can be timed against the game's whole-file load.
#include <iostream>
#include <pugixml.hpp>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vrdol_pugixml_load FILE\n";
        return 2;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(argv[1]);
    if (result.status != pugi::status_ok || document.first_child() == nullptr) {
        std::cerr << "vrdol_pugixml_load: " << result.description() << "\n";
        return 1;
    }
    return 0;
}
