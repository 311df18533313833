// Where the running program's own file lies, for finding what was installed beside it.
#pragma once

#include <string>

namespace vrdol {

// The absolute real path of the running executable, with every symbolic link resolved, or the
// empty text where the system does not tell it.
std::string executablePath();

}  // namespace vrdol
