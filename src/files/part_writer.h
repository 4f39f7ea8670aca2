// The part file writer: one node with its subtree, for keeping a piece of a
// model apart.
//
// Header: the subtree's row count, the solid counter as the rows' writing
// leaves it (row_block_writer.h), 0, HeaderSpareValue, DataVersion; then
// the subtree's row blocks with levels made relative to the node (the node
// at 2), without animation lines, and no camera block.
#pragma once
#include <cstdint>
#include <string>

namespace selkirn {

// Writes the subtree of row `node` (its tree node's index) under `path`.
// True when written; a node outside the model or the tree is refused, and
// a failed write is told and leaves an old file as it was.
bool SavePartFile(const std::string& path, int32_t node);

}  // namespace selkirn
