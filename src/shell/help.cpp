// TODO: not written yet (placeholder so the tree links).
#include "shell/shell.h"
namespace vrdol {
void showHelp(Console&) {}
}  // namespace vrdol
