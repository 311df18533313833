// TODO: not written yet (placeholder so the tree links).
#include "platform/encoding.h"
namespace vrdol {
std::string encodeForTerminal(std::string_view bytes) { return std::string(bytes); }
}  // namespace vrdol
