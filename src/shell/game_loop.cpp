// TODO: not written yet (placeholder so the tree links).
#include "shell/shell.h"
namespace vrdol {
void playGame(Game&) {}
int runProgram(Game&) { return 0; }
}  // namespace vrdol
