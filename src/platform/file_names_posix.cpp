// The file names of a POSIX build: every byte but NUL and "/" may stand in a name, and the
// rules every system shares already keep a name inside data/.
#include "platform/file_names.h"

namespace vrdol {

bool systemRefusesName(std::string_view) {
    return false;
}

}  // namespace vrdol
