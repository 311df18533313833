// TODO: not written yet (placeholder so the tree links).
#include "shell/shell.h"
namespace vrdol {
MenuOutcome mainMenu(Game&) { return MenuOutcome::Quit; }
}  // namespace vrdol
