// TODO: not written yet (placeholder so the tree links).
#include "commands/command_reader.h"
namespace vrdol {
void splitCommandLine(std::string_view, std::string&, std::string&) {}
bool readCommand(Game&) { return false; }
void quitSequence(Game&) {}
}  // namespace vrdol
