// One row block of the model and part files.
//
//   name / BezierFlag, CurveFlag, DisplayState / TreeLevel, ElementType,
//   RowPosition / KindCode, MapFileName / seven triples (Position ..
//   RenderMethod) / [six animation lines] / row header / one line per point
//   / [the Bezier block when BezierFlag is 555]
#pragma once
#include <cstdint>
#include <functional>

#include "platform/files.h"

namespace selkirn {

struct RowBlockOptions {
  int16_t levelShift = 0;        // subtracted from the stored tree level
  bool withAnimation = true;     // write the six animation lines
};

// A row's level in the tree: the root, row 1, stands at level 1 whatever
// its record holds (a model file never writes it; the part of the whole
// model does, and its rows must keep their places under it).
int16_t TreeLevelOfRow(int32_t row);

// Where the made lines of a file go, in the file's order: the file itself,
// or a digest of what the file would hold.
using LineSink = std::function<void(const platform::ItemLines&)>;

// Makes the blocks of rows first..last in order into `sink`. A Bezier row
// makes its solid current: SolidCounter and CurrentSolidColumns take its
// number and column count.
void MakeRowBlocks(int32_t first, int32_t last, const RowBlockOptions& options, const LineSink& sink);
// The same, written to the file.
void WriteRowBlocks(int16_t fileNumber, int32_t first, int32_t last, const RowBlockOptions& options);

// The solid counter as making rows first..last leaves it: the solid of the
// last Bezier row among them, else the counter as it stands. The headers
// show it, so a file holds the solid its own writing makes current and not
// whatever solid a command made or picked last: saving the same model
// again writes the same bytes.
float SolidCounterAfterRows(int32_t first, int32_t last);

}  // namespace selkirn
