// The model file writer.
//
// Header: RowCount - 1, the solid counter as the rows' writing leaves it,
// CloneCount, HeaderSpareValue, DataVersion; a row block for each row
// 2..RowCount (row_block_writer.h); at version 2.5 or 2.6 the camera
// block, at 2.6 the light line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace selkirn {

// Writes the whole model under `path` (a program path), replacing the file.
// Refuses versions above 2.6, for which no layout exists. True when the
// file was written, and the model is then noted as saved (saved_model.h);
// otherwise the user has been told, and an old file of that name is as it
// was.
bool SaveModelFile(const std::string& path);

// A digest of what SaveModelFile would write now, made by the writer's own
// lines; the model is left as it was. The header is that of a save made
// now, whichever solid is current, so the digest right after a save is the
// digest of that save. nullopt when the lines cannot be made.
std::optional<uint64_t> ModelFileDigest();

}  // namespace selkirn
