// Reading the row blocks of the model and part files (the layout is the
// one row_block_writer.h describes) into a staged load.
#pragma once
#include <cstdint>

#include "files/staged_load.h"

namespace selkirn {

// Reads the blocks of rows first..first + n - 1 from the file's position
// on, leaving the position after the last; `withAnimation`: the blocks hold
// the six animation lines; `part`: the blocks of a part file, whose rows
// start from a blank record (no animation) and whose first row, a member
// row, comes in as a plain element. The solid counters of `out` go on from
// where they stand; a net that finds no room in the grid sets its
// noGridRoom. Raises the file layer's error or a FileRefusal where the
// first fault stands. A big file is read on several threads, with the same
// outcome.
void ReadRowBlocks(int16_t fileNumber, int32_t first, int32_t n, bool withAnimation, bool part, StagedLoad& out);
// Whether the n blocks from the file's position on follow one another by
// their line counts, as the writer lays them out (their items unread): the
// file's position then follows the last. What a damaged file was written
// as shows so.
bool WalkRowBlocks(int16_t fileNumber, int32_t n, bool withAnimation);

}  // namespace selkirn
