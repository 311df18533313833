// TODO: not written yet (placeholder so the tree links).
#include "commands/command_reader.h"
namespace vrdol {
TurnOutcome dispatchCommand(Game&, std::string_view, std::string_view) { return TurnOutcome::Quit; }
}  // namespace vrdol
