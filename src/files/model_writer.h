// The model file writer.
//
// Header: RowCount - 1, SolidCounter, CloneCount, HeaderSpareValue,
// DataVersion; a row block for each row 2..RowCount (row_block_writer.h);
// at version 2.5 or 2.6 the camera block, at 2.6 the light line.
#pragma once
#include <string>

namespace selkirn {

// Writes the whole model under `path` (a program path), replacing the file.
// Refuses versions above 2.6, for which no layout exists. True when the
// file was written; otherwise the user has been told, and an old file of
// that name is as it was.
bool SaveModelFile(const std::string& path);

}  // namespace selkirn
