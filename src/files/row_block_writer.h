// One row block of the model and part files.
//
//   name / BezierFlag, CurveFlag, DisplayState / TreeLevel, ElementType,
//   RowPosition / KindCode, MapFileName / seven triples (Position ..
//   RenderMethod) / [six animation lines] / row header / one line per point
//   / [the Bezier block when BezierFlag is 555]
#pragma once
#include <cstdint>

namespace selkirn {

struct RowBlockOptions {
  int16_t levelShift = 0;        // subtracted from the stored tree level
  bool withAnimation = true;     // write the six animation lines
};

// Writes rows first..last in order. A Bezier row makes its solid current:
// SolidCounter and CurrentSolidColumns take its number and column count.
void WriteRowBlocks(int16_t fileNumber, int32_t first, int32_t last, const RowBlockOptions& options);

}  // namespace selkirn
