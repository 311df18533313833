// The file names of a Windows build.
#include "platform/file_names.h"

namespace vrdol {

bool systemRefusesName(std::string_view path) {
    return windowsRefusesName(path);
}

}  // namespace vrdol
