// Reading the row blocks of the model and part files (the layout is the
// one row_block_writer.h describes) into a staged load.
#pragma once
#include <cstdint>

#include "files/staged_load.h"

namespace selkirn {

// Reads the blocks of rows first..first + n - 1 from the file's position
// on, leaving the position after the last; `withAnimation`: the blocks hold
// the six animation lines. The solid counters of `out` go on from where
// they stand. Raises the file layer's error or a FileRefusal where the
// first fault stands. A big file is read on several threads, with the same
// outcome.
void ReadRowBlocks(int16_t fileNumber, int32_t first, int32_t n, bool withAnimation, StagedLoad& out);

}  // namespace selkirn
