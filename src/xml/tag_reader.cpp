// TODO: not written yet (placeholder so the tree links).
#include "xml/tag_reader.h"
namespace vrdol {
bool openDataFile(DataFile&, const std::string&) { return false; }
void openDataStream(DataFile& file, std::istream& in) { file.in = &in; }
bool readTag(DataFile&, Tag&) { return false; }
}  // namespace vrdol
